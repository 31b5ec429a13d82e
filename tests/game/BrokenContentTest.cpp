/*
 * Proves that broken content is refused at the start with exactly the expected faults. Each case
 * breaks a fresh ContentCopy, and Start opens a Playtest on it with the content check on,
 * gathering the faults of the thrown BrokenContentError and the lines of the log in a Refusal. The
 * table gives the faults in the order in which they must come, and an empty list for a change that
 * the check must accept. The last two tests hold the other side: files that a build may lack, and
 * the untouched content, which must start in silence.
 */
#include <fstream>
#include <functional>
#include <sstream>

#include "gmock/gmock.h"

#include "engine/host/Host.h"
#include "playtest/Playtest.h"
#include "support/ContentEdits.h"
#include "support/TempFolder.h"

namespace Testing {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

/// A copy of the shipped content, to be broken.
class ContentCopy {
 public:
  // The copy is whole, so a case can break any file in it while the shipped content stays as it is
  // for the next copy.
  ContentCopy() { fs::copy(HostOptions::ShippedContent(), _folder.Path(), fs::copy_options::recursive); }

  const fs::path& Path() const { return _folder.Path(); }

  // Changes the first place where `before` stands and leaves the later ones. A text that occurs
  // more than once must therefore bring its neighbours along, and a second edit of the same file
  // searches the text that the first one left.
  void Replace(const fs::path& file, std::string_view before, std::string_view after) const {
    std::string text = _folder.Read(file);
    const std::size_t at = text.find(before);
    // Without this, content whose wording has changed would leave the file whole, and the case
    // would break nothing. ASSERT_NE returns from Replace alone: the rest of the case still runs,
    // with the test already failed.
    ASSERT_NE(at, text.npos) << file << " has no " << before;
    _folder.Write(file, text.replace(at, before.size(), after));
  }
  void Write(const fs::path& file, std::string_view bytes) const { _folder.Write(file, bytes); }
  // fs::remove gives false for a file that is not there, which fails the test instead of letting
  // the case run on an unchanged copy.
  void Remove(const fs::path& file) const { ASSERT_TRUE(fs::remove(Path() / file)) << file << " is not there"; }
  void PutTheBattlesContainersBelowANewRoot() const { Testing::PutTheBattlesContainersBelowANewRoot(_folder); }

 private:
  TempFolder _folder;
};

/// A WAV file whose header promises a second of sound, of which only `heldBytes` are there.
std::string CutWave(std::uint32_t heldBytes) {
  // One second at 44100 samples of a single 16-bit channel: 44100 * 2 = 88200 bytes.
  constexpr std::uint32_t kPromised = 88200;
  // Writes a number with its lowest byte first, as WAV files hold them: 88200 is 0x15888, and
  // gives 88 58 01 00 in four bytes. `bytes` must not go above 4, for a shift by 32 bits is
  // undefined.
  const auto number = [](std::uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i) & 0xFF);
    return text;
  };
  // Both sizes in the header come from kPromised, 88236 for the RIFF chunk and 88200 for the data,
  // and `heldBytes` sets only what follows. CutWave(882) is thus 44 bytes of header and 882 of
  // sound, while the header still speaks of 88200.
  return "RIFF" + number(36 + kPromised, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) + number(1, 2) +
         number(44100, 4) + number(88200, 4) + number(2, 2) + number(16, 2) + "data" + number(kPromised, 4) +
         std::string(heldBytes, '\0');
}

/// What a start finds wrong, and whatever else it writes to the log.
struct Refusal {
  std::vector<std::string> faults;
  std::vector<std::string> logged;
};

// Starts the game on the folder and reports how it went. Only BrokenContentError is turned into a
// result; another exception passes through and fails the calling test. The build is a release
// unless the caller asks for a development one, which needs more files.
Refusal Start(const fs::path& content, bool isDevelopmentBuild = false) {
  Refusal refusal;
  // Listens before the game exists, so that lines written during its construction are heard. It is
  // declared after `refusal`, which it fills by reference and which must outlive it. Each line
  // comes as a view, hence the copy into a string.
  const Log::Observer listener([&](LogKind, std::string_view line) { refusal.logged.emplace_back(line); });
  try {
    Playtest game({.contentFolder = content, .isDevelopmentBuild = isDevelopmentBuild, .checksContent = true});
  } catch (const BrokenContentError& error) {
    refusal.faults = error.faults;
  }
  return refusal;
}

// Each row gives the complete list of faults that must come of its edits. Rows with an empty list
// mark the border: changes that resemble the faults beside them but that the game can run with.
TEST(BrokenContent, IsRefusedAtTheStartWithOneMessageForEachFault) {
  const struct {
    const char* what;
    std::function<void(const ContentCopy&)> breakIt;
    // Messages in the order of the report, with paths relative to the content folder; an empty
    // list means that the start must succeed.
    std::vector<std::string> faults;
  } cases[] = {
      {"a misspelt field of a mission",
       [](const auto& copy) { copy.Replace("missions/Mission1-1.json", "\"EnemySpawnDelay\"", "\"EnemySpawnDelai\""); },
       {R"(missions/Mission1-1.json: MissionConfig has no field "EnemySpawnDelai" (did you mean "EnemySpawnDelay"?))"}},
      {"every misspelt field of a record",
       [](const auto& copy) {
         // Both edits hit the same component, and both must be reported: stopping at the first
         // wrong field would hide the other. `_rowz` is close to a real field and gets a
         // suggestion, while `_gap` gets none.
         copy.Replace("arenas/ArenaStreet.json", "\"_rows\"", "\"_rowz\"");
         copy.Replace("arenas/ArenaStreet.json", "\"ArenaMap\": {", "\"ArenaMap\": {\"_gap\": 1, ");
       },
       {R"(arenas/ArenaStreet.json: ArenaMap has no field "_gap")",
        R"(arenas/ArenaStreet.json: ArenaMap has no field "_rowz" (did you mean "_rows"?))"}},
      {"a field of an enemy's weapon written in place, which many missions name, and one of a variant of that enemy",
       [](const auto& copy) {
         // The wrong name sits in the gunner and the wrong value in the recruit, a variant of it.
         // Each is reported once, under the file that holds it, and neither the variant nor the
         // missions that name the gunner repeat its fault.
         copy.Replace("enemies/EnemyGunner.json", "\"BulletSpeed\"", "\"BulletSpeeed\"");
         copy.Replace("enemies/EnemyRecruit.json", "\"ReactionPoints\": 45", "\"ReactionPoints\": \"slow\"");
       },
       {R"(enemies/EnemyGunner.json: _rangedWeapon.Config: RangedWeaponConfig has no field "BulletSpeeed" )"
        R"((did you mean "BulletSpeed"?))",
        R"(enemies/EnemyRecruit.json: _config.Behaviour.ReactionPoints: expected a number, not "slow")"}},
      {"a base that every enemy builds on",
       [](const auto& copy) { copy.Replace("enemies/Enemy.json", "\"MaxHealth\"", "\"MaxHealht\""); },
       {R"(enemies/Enemy.json: _config.Health: CharacterHealthConfig has no field "MaxHealht" )"
        R"((did you mean "MaxHealth"?))"}},
      {"a popup's template",
       [](const auto& copy) {
         copy.Replace("campaign/mainmenu/AIManifestoPopup.json", "\"AI MANIFESTO\"",
                      "\"AI MANIFESTO\", \"fontSiz\": 3");
       },
       {R"(campaign/mainmenu/AIManifestoPopup.json: Panel/Title: Text has no field "fontSiz" (did you mean "fontSize"?))"}},
      {"a key of the wrong kind",
       [](const auto& copy) {
         copy.Replace("missions/Mission1-1.json", "\"art/backgrounds/DuskDistrict.svg\"", "\"EnemyGunner\"");
       },
       {R"(missions/Mission1-1.json: Background: "EnemyGunner" is not a Sprite: name one)"}},
      {"a record where an enemy's weapon, written in place in a base of another enemy, wants a template",
       [](const auto& copy) { copy.Replace("enemies/EnemyGunner.json", "\"WeaponEnemyRifle\"", "\"ItemRivetGun\""); },
       {R"(enemies/EnemyGunner.json: _rangedWeapon.Prefab: "ItemRivetGun" is not a template with a Weapon on its root: )"
        R"(name one)"}},
      {"an enemy whose skin is a brain, whose brain is a skin and whose ability is an AI module",
       [](const auto& copy) {
         // Names of existing templates are not enough; what decides is the component on the root:
         // a Character for a skin, a CharacterBehaviour for a brain and a CharacterAbilityBase for
         // an ability. The list of abilities is added together with the wrong brain, and its first
         // element is reported as `_abilityPrefabs[0]`.
         copy.Replace("enemies/Enemy.json", "\"_skin\": \"SkinGunner\"", "\"_skin\": \"EnemyBrain\"");
         copy.Replace("enemies/Enemy.json", "\"_behaviour\": \"EnemyBrain\"",
                      "\"_behaviour\": \"SkinGunner\", \"_abilityPrefabs\": [\"ModuleHijacker\"]");
       },
       {R"(enemies/Enemy.json: _skin: "EnemyBrain" is not a template with a Character on its root: name one)",
        R"(enemies/Enemy.json: _behaviour: "SkinGunner" is not a template with a CharacterBehaviour on its root: name one)",
        R"(enemies/Enemy.json: _abilityPrefabs[0]: "ModuleHijacker" is not a template with a CharacterAbilityBase on its )"
        R"(root: name one)"}},
      {"a gun whose template is a skin",
       [](const auto& copy) {
         copy.Replace("config/gear/RivetGunConfig.json", "\"WeaponRivetGun\"", "\"SkinGunner\"");
       },
       {R"(config/gear/RivetGunConfig.json: Prefab: "SkinGunner" is not a template with a Weapon on its root: name one)"}},
      {"a costume whose skin is a weapon",
       [](const auto& copy) {
         copy.Replace("config/gear/ScoutChassisConfig.json", "\"SkinRobotScout\"", "\"WeaponRivetGun\"");
       },
       {R"(config/gear/ScoutChassisConfig.json: Skin: "WeaponRivetGun" is not a template with a Character on its root: )"
        R"(name one)"}},
      {"a costume whose figure in the menus is a gun's",
       [](const auto& copy) {
         copy.Replace("config/items/ItemScoutChassis.json", "\"PreviewScoutChassis\"", "\"PreviewRivetGun\"");
       },
       {R"(config/items/ItemScoutChassis.json: InventoryItemData.CharacterCostumeMenuPreview: "PreviewRivetGun" is not a )"
        R"(template with a CharacterPreviewCostume on its root: name one)"}},
      {"fighters' defaults whose brain is a skin and whose battle is a mission",
       [](const auto& copy) {
         // Key and value are spelled alike here, so the text takes in both: the value alone would
         // match the key first and rename the field. In the messages, a wrong record is told by
         // its type and a wrong template by the component that its root lacks.
         copy.Replace("config/campaign/GameplayDefaults.json", "\"RegularSetup\": \"RegularSetup\"",
                      "\"RegularSetup\": \"Mission1-1\"");
         copy.Replace("config/campaign/GameplayDefaults.json", "\"PlayerBrain\"", "\"SkinHumanPilot\"");
       },
       {R"(config/campaign/GameplayDefaults.json: RegularSetup: "Mission1-1" is not a GameplaySetupScriptable: name one)",
        R"(config/campaign/GameplayDefaults.json: MainCharacterBehaviour: "SkinHumanPilot" is not a template with a )"
        R"(CharacterBehaviour on its root: name one)"}},
      {"an ability that is an AI module, and an AI module that is an ability",
       [](const auto& copy) {
         copy.Replace("config/campaign/ItemsResolverConfig.json", "\"AbilityDash\"", "\"ModuleHijacker\"");
         // The first edit has put a second `ModuleHijacker` in this file, so the item's name comes
         // along to pick the line of the AI module.
         copy.Replace("config/campaign/ItemsResolverConfig.json",
                      "\"ItemSilverTongue\", \"Template\": \"ModuleHijacker\"",
                      "\"ItemSilverTongue\", \"Template\": \"AbilityDash\"");
       },
       {R"(config/campaign/ItemsResolverConfig.json: Abilities.AbilitiesInfo[0].Template: "ModuleHijacker" is not a )"
        R"(template with a CharacterAbilityBase on its root: name one)",
        R"(config/campaign/ItemsResolverConfig.json: AIModules.ModulesInfo[1].Template: "AbilityDash" is not a template )"
        R"(with an AIModule on its root: name one)"}},
      {"a mission whose arena is a skin",
       [](const auto& copy) {
         copy.Replace("missions/Mission1-1.json", "\"LevelLayout\": \"ArenaStreet\"",
                      "\"LevelLayout\": \"SkinGunner\"");
       },
       {R"(missions/Mission1-1.json: LevelLayout: "SkinGunner" is not a template with a Level on its root: name one)"}},
      {"a chapter's mission that is an arena",
       [](const auto& copy) {
         copy.Replace("config/campaign/ChapterDuskDistrict.json", "\"Mission1-1\"", "\"ArenaRooftops\"");
       },
       {R"(config/campaign/ChapterDuskDistrict.json: Missions[0].Mission: "ArenaRooftops" is not a MissionConfig: name one)"}},
      {"a battle whose HUD is the battle's canvas",
       [](const auto& copy) {
         // This field takes a component from below the root as well, and so the message says `in
         // it`. The next row moves the battle's containers below a new root and expects no fault.
         copy.Replace("battle/setups/RegularSetup.json", "\"UIContainer\": \"BattleHud\"",
                      "\"UIContainer\": \"GameplayCanvas\"");
       },
       {R"(battle/setups/RegularSetup.json: _gameplayPrefabs._gameplayPrefabs.UIContainer: expected a template with a )"
        R"(UIContainer in it, not "GameplayCanvas")"}},
      {"a battle whose HUD, effects, crates and pickups containers hold their component below the root",
       [](const auto& copy) { copy.PutTheBattlesContainersBelowANewRoot(); },
       {}},
      {"crates whose spawner is only on an inactive object",
       [](const auto& copy) {
         // The search passes over inactive objects, so the spawner that is there does not count.
         // The message still names it and its object: otherwise a reader would open the file, see
         // a CratesSpawner and not understand the fault.
         copy.Write("battle/objects/CratesSpawner.json",
                    R"({"children": {"Spawner": {"active": false, "CratesSpawner": {"_cratePrefab": "Crate"}}}})");
       },
       {R"(battle/setups/RegularSetup.json: _gameplayPrefabs._gameplayPrefabs.CratesSpawner: expected a template with )"
        R"(a CratesSpawner in it, not "CratesSpawner": the CratesSpawner that it holds is on "Spawner", an inactive )"
        R"(object)"}},
      {"damage numbers whose text is only below an inactive object",
       [](const auto& copy) {
         copy.Replace("battle/hud/DamageNumber.json", "\"children\": {\"Label\": {",
                      "\"children\": {\"Hidden\": {\"active\": false, \"children\": {\"Label\": {");
         // The wrapper opened two more objects, `Hidden` and its `children`, so three closing
         // braces become five. Unbalanced braces would end in a parse error and not reach the
         // check of the template.
         copy.Replace("battle/hud/DamageNumber.json", "\"color\": \"action\"}}}", "\"color\": \"action\"}}}}}");
       },
       {R"(battle/hud/GameplayCanvas.json: DamageNumbers: DamageNumbers: _pool._template: expected a template with a )"
        R"(Text in it, not "DamageNumber": the Text that it holds is on "Hidden/Label", below the inactive object )"
        R"("Hidden")"}},
      {"an arena whose floor has no collider",
       [](const auto& copy) { copy.Replace("arenas/Arena.json", "\"ArenaFloor\"", "\"Bonus\""); },
       {R"(arenas/Arena.json: ArenaMap: _floor: expected a template with a BoxCollider2D on its root, not "Bonus")"}},
      {"pickups that are crates",
       [](const auto& copy) {
         copy.Replace("battle/objects/BonusSpawner.json", "\"_template\": \"Bonus\"", "\"_template\": \"Crate\"");
       },
       {R"(battle/objects/BonusSpawner.json: BonusSpawner: _pool._template: expected a template with a Bonus on its )"
        R"(root, not "Crate")"}},
      {"pickups from a pool on an object of its own, that makes damage numbers",
       [](const auto& copy) {
         // Here `_pool` is the path of a child that carries a SceneObjectPool. The spawner's
         // demand for a Bonus must follow that path to the template, and the fault is still told
         // as one of the spawner's own field.
         copy.Write("battle/objects/BonusSpawner.json", R"({
           "BonusSpawner": {"_spawnAmount": 4, "_spawnRate": 0.05, "_pool": "Pool"},
           "children": {"Pool": {"SceneObjectPool": {"_template": "DamageNumber", "_capacity": 16, "_maxSize": 48}}}})");
       },
       {R"(battle/objects/BonusSpawner.json: BonusSpawner: _pool._template: expected a template with a Bonus on its )"
        R"(root, not "DamageNumber")"}},
      {"damage numbers without a text",
       [](const auto& copy) {
         copy.Replace("battle/hud/GameplayCanvas.json", "\"_template\": \"DamageNumber\"",
                      "\"_template\": \"EffectBulletHit\"");
       },
       {R"(battle/hud/GameplayCanvas.json: DamageNumbers: DamageNumbers: _pool._template: expected a template with a )"
        R"(Text in it, not "EffectBulletHit")"}},
      {"music that is a picture",
       [](const auto& copy) {
         copy.Replace("shell/MusicManager.json", "\"audio/music/Menu.wav\"", "\"art/backgrounds/DuskDistrict.svg\"");
       },
       {R"(shell/MusicManager.json: CrossfadeMusicManager: _settings._menuMusic._trackReference: "art/backgrounds/DuskDistrict.svg" is not an )"
        R"(AudioClip: name one)"}},
      {"a portrait that is a picture",
       [](const auto& copy) {
         copy.Replace("dialogs/config/DialogRobot.json", "\"PortraitSad\"", "\"art/backgrounds/DuskDistrict.svg\"");
       },
       {R"(dialogs/config/DialogRobot.json: Character.Portraits.Sad: "art/backgrounds/DuskDistrict.svg" is not a )"
        R"(template: name one)"}},
      {"a pose whose tracks name a field and a limb that the fighters lack",
       [](const auto& copy) {
         // A track is written as object, colon, component and field. The first edit spoils the
         // field and the second the object, and the message tells which part leads nowhere. The
         // clip holds names alone, so they can be judged only against the figures that play it.
         copy.Replace("fighters/clips/PoseLand.json", "\"Torso:RagdollLimb.muscleRotation\"",
                      "\"Torso:RagdollLimb.muscleRotatio\"");
         copy.Replace("fighters/clips/PoseLand.json", "\"FarShin:", "\"FarShim:");
       },
       {R"(fighters/clips/PoseLand.json: "Torso:RagdollLimb.muscleRotatio", a track of the clip "PoseLand", leads to )"
        R"(nothing: RagdollLimb has no field "muscleRotatio" that a curve can drive)",
        R"(fighters/clips/PoseLand.json: "FarShim:RagdollLimb.muscleRotation", a track of the clip "PoseLand", leads to )"
        R"(nothing: there is no object "FarShim")"}},
      {"a clip that a screen plays on an object that it does not have",
       [](const auto& copy) {
         copy.Replace("campaign/modes/NewLocationClip.json", "\"Visuals/Banner:scale\"", "\"Visuals/Baner:scale\"");
       },
       {R"(campaign/modes/NewLocationClip.json: "Visuals/Baner:scale", a track of the clip "NewLocationClip", leads to )"
        R"(nothing: there is no object "Visuals/Baner")"}},
      {"a clip written in a template that another places six times, and one written in a template that a screen "
       "builds on",
       [](const auto& copy) {
         // This template is placed six times by another, and still one fault is expected: it is
         // counted by the place where it is written, not by the places that use it. The clip has
         // no file of its own, so the template's path stands in front.
         copy.Replace("campaign/tutorial/InstalledRobotPart.json", "\"Flash:scale\"", "\"Flsh:scale\"");
         copy.Replace("campaign/tutorial/RobotKit.json", "\"Glow:active\"", "\"Glw:active\"");
       },
       {R"(campaign/tutorial/InstalledRobotPart.json: "Flsh:scale", a track of the clip "InstalledRobotPart", leads to )"
        R"(nothing: there is no object "Flsh")",
        R"(campaign/tutorial/RobotKit.json: Core: "Glw:active", a track of the clip "RobotKit", leads to nothing: there )"
        R"(is no object "Glw")"}},
      {"clip values of another kind than the fields that their tracks drive: a number, a vector, a flag and a colour",
       [](const auto& copy) {
         copy.Replace("campaign/modes/NewLocationClip.json", "\"Visuals/Rays:rotation\": [[0, 0]",
                      "\"Visuals/Rays:rotation\": [[0, \"x\"]");
         // The file held a lone 1.6 for this scale, which is accepted, while three numbers are
         // not. The pair is the second key of its track and the value the second entry of the
         // pair, hence `[1][1]` in the message.
         copy.Replace("campaign/tutorial/InstalledRobotPart.json", "[0.4, 1.6]", "[0.4, [1, 2, 3]]");
         copy.Replace("campaign/tutorial/RobotKit.json", "\"Glow:active\": [[0, 1]]", "\"Glow:active\": [[0, \"on\"]]");
         copy.Replace("campaign/tutorial/RobotKit.json", "[[0, \"#ffffff\"]]", "[[0, 0.5]]");
       },
       {R"(campaign/modes/NewLocationClip.json: tracks.Visuals/Rays:rotation[0][1]: expected a number, not "x")",
        R"(campaign/tutorial/InstalledRobotPart.json: FeedbackPlayer: clip.tracks.Flash:scale[1][1]: expected [x, y], )"
        R"(not [1,2,3])",
        R"(campaign/tutorial/RobotKit.json: Core: Animator: controller.layers[0].states.Call.clip.tracks.Glow:active[0][1]: )"
        R"(expected true or false, not "on")",
        R"(campaign/tutorial/RobotKit.json: Core: Animator: controller.layers[0].states.Call.clip.tracks.Picture:Image.color[0][1]: )"
        R"(expected a colour such as "#rrggbb", not 0.5)"}},
      {"a clip value of two numbers for a field of one",
       [](const auto& copy) { copy.Replace("campaign/modes/NewLocationClip.json", "[2.2, 1]", "[2.2, [1, 1]]"); },
       {R"(campaign/modes/NewLocationClip.json: tracks.Visuals:CanvasGroup.alpha[1][1]: expected a number, not [1,1])"}},
      {"a key written twice in one object",
       [](const auto& copy) {
         copy.Replace("enemies/EnemyGunner.json", "\"BulletSpeed\": 18,",
                      "\"BulletSpeed\": 18, \"BulletDamage\": 70,\n     ");
       },
       {R"(enemies/EnemyGunner.json: parse error at line 7, column 20: "BulletDamage" is written a second time; line 6 )"
        "has it already: keep one"}},
      {"a file that does not parse, whose HUD template leaves a field to it",
       [](const auto& copy) { copy.Replace("fighters/Fighter.json", "{", "{,"); },
       {"fighters/Fighter.json: parse error at line 1, column 2: syntax error while parsing object key - unexpected "
        "',';"
        " expected string literal"}},
      {"a file that does not parse, whose HUD template the battle's canvas also places alone",
       [](const auto& copy) {
         // In the row above, `_character` of the health bar is left to the fighter, which cannot
         // be read, and nothing is said about it. Here the canvas also places the bar alone, where
         // nobody sets the field, so its absence is a fault beside the parse error.
         copy.Replace("fighters/Fighter.json", "{", "{,");
         copy.Replace("battle/hud/GameplayCanvas.json", "\"_companionPointerPrefab\": \"CompanionPointer\"",
                      "\"_companionPointerPrefab\": \"HealthBar\"");
       },
       {R"(battle/hud/HealthBar.json: HealthBar: "_character" must be set)",
        "fighters/Fighter.json: parse error at line 1, column 2: syntax error while parsing object key - unexpected "
        "',';"
        " expected string literal"}},
      {"two bases that build on each other",
       [](const auto& copy) {
         // The two files form one ring and give one fault, not one each. The chain starts at
         // EnemyForeman, and the report falls on EnemyOverseer, whose base leads back to the
         // start.
         copy.Replace("enemies/EnemyForeman.json", "\"base\": \"EnemyBoss\"", "\"base\": \"EnemyOverseer\"");
         copy.Replace("enemies/EnemyOverseer.json", "\"base\": \"EnemyBoss\"", "\"base\": \"EnemyForeman\"");
       },
       {"enemies/EnemyOverseer.json: a cycle: EnemyForeman -> EnemyOverseer -> EnemyForeman"}},
      {"a screen that the code loads by name, removed",
       [](const auto& copy) { copy.Remove("workshop/gear/InventoryScreen.json"); },
       {R"(The game needs "InventoryScreen", a template with an ItemSlotsScreen on its root: there is no such file)"}},
      {"a screen whose root lacks the view that the game takes from it",
       [](const auto& copy) {
         // The raw string must match the file to the last space and line break. It takes out the
         // component alone: the template still reads, but its root no longer has the view. Unlike
         // in the row above, the file exists, so the message can begin with its path.
         copy.Replace("workshop/gear/InventoryScreen.json", R"("ItemSlotsScreen": {
    "_backButton": "Safe/Back", "_fuseButton": "Safe/Fuse", "_moneyIndicator": "Safe/Money",
    "_humanPowerText": "Safe/Human/Power", "_humanCharacterPreview": "Safe/Human/Preview",
    "_robotPowerText": "Safe/Robot/Power", "_robotCharacterPreview": "Safe/Robot/Preview"
  },)",
                      "");
       },
       {R"(workshop/gear/InventoryScreen.json: the game needs "InventoryScreen" to be a template with an ItemSlotsScreen )"
        R"(on its root)"}},
      {"a popup without its view, and the main canvas without its own",
       [](const auto& copy) {
         // A file that holds nothing but a key stands for the asset of that name. SettingsPopup
         // thus reads as another popup, and the fault is not in the text but in the view that its
         // root lacks.
         copy.Write("campaign/mainmenu/SettingsPopup.json", R"("AIManifestoPopup")");
         copy.Write("shell/MainCanvas.json", R"({"rect": {}})");
       },
       {R"(campaign/mainmenu/SettingsPopup.json: the game needs "SettingsPopup" to be a template with a )"
        R"(SettingsPopupView on its root)",
        R"(shell/MainCanvas.json: the game needs "MainCanvas" to be a template with a MainCanvas on its root)"}},
      {"configurations that the code loads by name, of another type, one of which content may leave out",
       [](const auto& copy) {
         // The report follows neither the order of the edits nor that of the paths:
         // PhysicsSettings comes first. Content may leave that file out, as the next test shows,
         // but when it is there its type must be right.
         copy.Write("config/campaign/MissionsConfig.json", R"("ItemsResolverConfig")");
         copy.Write("settings/PhysicsSettings.json", R"("Layers")");
       },
       {R"(settings/PhysicsSettings.json: the game needs "PhysicsSettings" to be a PhysicsSettings)",
        R"(config/campaign/MissionsConfig.json: the game needs "MissionsConfig" to be a MissionsManagerConfig)"}},
      {"an empty file",
       [](const auto& copy) { copy.Write("missions/Mission1-1.json", "\n"); },
       {"missions/Mission1-1.json: the file is empty: write the asset in it, or delete it"}},
      {"a mission without waves",
       [](const auto& copy) {
         copy.Write("missions/Mission1-1.json", R"({"type": "MissionConfig", "LevelLayout": "ArenaStreet",
             "Background": "art/backgrounds/DuskDistrict.svg", "Waves": []})");
       },
       {R"(missions/Mission1-1.json: "Waves" must not be empty: a mission without enemies is won at once; give it a wave)"}},
      {"negative delays and amounts",
       [](const auto& copy) {
         // Three values below zero in one file, each with 0 as the lowest that is allowed.
         // `EnemySpawnDelay` stands before the waves in the text but comes last in the report,
         // after the rules of the waves that the mission holds.
         copy.Write("missions/Mission1-1.json", R"({"type": "MissionConfig", "LevelLayout": "ArenaStreet",
             "Background": "art/backgrounds/DuskDistrict.svg", "EnemySpawnDelay": -1, "Waves": [
               {"Delay": -2, "Enemies": [{"Type": "EnemyGunner", "Amount": 1}]},
               {"Delay": 1, "Enemies": [{"Type": "EnemyGunner", "Amount": -3}]}]})");
       },
       {"missions/Mission1-1.json: Waves[0]: Delay must not be negative: 0 opens the wave's first capsule at once",
        "missions/Mission1-1.json: Waves[1]: Enemies[0]: Amount must not be negative: it counts capsules, and 0 places "
        "none",
        "missions/Mission1-1.json: EnemySpawnDelay must not be negative: 0 opens a wave's capsules one a step"}},
      {"negative health",
       [](const auto& copy) {
         copy.Replace("enemies/Enemy.json", "\"HealthRecoveryDelay\": 5", "\"HealthRecoveryDelay\": -5");
       },
       {"enemies/Enemy.json: _config: Health: HealthRecoveryDelay must not be negative: 0 heals at once"}},
      {"a negative duration of the HUD",
       [](const auto& copy) {
         copy.Replace("battle/hud/BattleHud.json", "\"_effectDuration\": 0.35", "\"_effectDuration\": -0.35");
       },
       {"battle/hud/BattleHud.json: Vignette: RedVignetteDamageEffect: _effectDuration must not be negative: 0 shows "
        "no "
        "red"}},
      {"a negative cost of a skill",
       [](const auto& copy) { copy.Replace("config/skills/SkillRowArms.json", "\"Cost\": 10", "\"Cost\": -10"); },
       {"config/skills/SkillRowArms.json: Skills[0]: Cost must not be negative: 0 makes the skill free"}},
      {"items that a chapter's and a location's rewards and an AI module's line name, but that are not among the items",
       [](const auto& copy) {
         // Two items are taken from the list and three faults follow, for `ItemGrudgeList` is
         // named in two places: by the line of an AI module and by a location's reward. Each place
         // is reported under its own file.
         const char* items = "config/inventory/InventoryConfig.json";
         copy.Replace(items, "\"ItemPowerHammer\", \"ItemBlinkBand\", ", "\"ItemPowerHammer\", ");
         copy.Replace(items, "\"ItemScrapMagnet\", \"ItemGrudgeList\", ", "\"ItemScrapMagnet\", ");
       },
       {R"(config/campaign/ChapterDuskDistrict.json: Missions[0].Rewards[4].Item: "ItemBlinkBand" is not in Items of )"
        R"("InventoryConfig", the items that the game knows: add it there)",
        R"(config/campaign/ItemsResolverConfig.json: AIModules.ModulesInfo[3].ItemConfig: "ItemGrudgeList" is not in )"
        R"(Items of "InventoryConfig", the items that the game knows: add it there)",
        R"(config/campaign/LocationCoolantWorks.json: Missions[1].Rewards[3].Item: "ItemGrudgeList" is not in Items of )"
        R"("InventoryConfig", the items that the game knows: add it there)"}},
      {"an item of the starting inventory and of a bounty that is not among the items",
       [](const auto& copy) {
         copy.Replace("config/inventory/InventoryConfig.json", "\"ItemMinigun\", \"ItemWrench\", ",
                      "\"ItemMinigun\", ");
         // The new bounty goes to the front of its list, which makes its index 0 whatever follows.
         copy.Replace("config/campaign/LocationCoolantWorks.json", "\"RewardsPerDefeatedEnemy\": [",
                      "\"RewardsPerDefeatedEnemy\": [{\"Type\": \"Money\", \"Item\": \"ItemWrench\"}, ");
       },
       {R"(config/campaign/LocationCoolantWorks.json: RewardsPerDefeatedEnemy[0].Item: "ItemWrench" is not in Items of )"
        R"("InventoryConfig", the items that the game knows: add it there)",
        R"(config/inventory/InventoryConfig.json: InitialInventoryContent.Items[5].Item: "ItemWrench" is not in Items )"
        R"(of "InventoryConfig", the items that the game knows: add it there)"}},
      {"a blade and a robot's body without their figures in the menus",
       [](const auto& copy) {
         // Two ways to have no figure, and both count: the sabre loses the whole field, together
         // with the comma before it so that the JSON stays valid, and the chassis keeps the field
         // with null in it.
         copy.Replace("config/items/ItemSabre.json", R"(, "CharacterMeleeWeaponMenuPreview": "PreviewSabre")", "");
         copy.Replace("config/items/ItemScoutChassis.json", R"("CharacterCostumeMenuPreview": "PreviewScoutChassis")",
                      R"("CharacterCostumeMenuPreview": null)");
       },
       {"config/items/ItemSabre.json: InventoryItemData: a melee weapon needs a CharacterMeleeWeaponMenuPreview, its "
        "figure in the menus",
        "config/items/ItemScoutChassis.json: InventoryItemData: a costume needs a CharacterCostumeMenuPreview, its "
        "figure in the menus"}},
      {"a bracelet for the robot, which has no slot for one",
       [](const auto& copy) {
         // Each value is a good one in itself; it is the pair, a bracelet and the robot, that
         // `ItemTypes` does not have.
         copy.Replace("config/items/ItemColdShoulder.json", R"("Owner": "Human")", R"("Owner": "Robot")");
       },
       {R"(config/items/ItemColdShoulder.json: InventoryItemData: "ItemColdShoulder" is a Bracelet of the Robot, )"
        R"(which is none of the types of ItemTypes of "InventoryConfig", and no slot would ever show it: give it the )"
        R"(ItemCategory and the Owner of one of them)"}},
      {"an AI module without its line, and an ability that two items add without its template and its icon",
       [](const auto& copy) {
         // The comma goes with the line, or the list might no longer parse. Nothing wrong is left
         // in the file to point at, so the fault has to be found from the item, by looking for the
         // line that should belong to it.
         copy.Replace("config/campaign/ItemsResolverConfig.json",
                      R"({"ItemConfig": "ItemSilverTongue", "Template": "ModuleHijacker"},)", "");
         copy.Replace("config/campaign/ItemsResolverConfig.json",
                      R"({"AbilityType": "Grenade", "Template": "AbilityGrenade"},)", "");
         // The template and the icon of an ability are kept in two files, so losing both gives two
         // faults. Two items add this ability, yet each fault is told once and names them both.
         copy.Replace("config/inventory/InventoryConfig.json",
                      R"({"Type": "Grenade", "Icon": "art/icons/abilities/Grenade.svg"},)", "");
       },
       {R"(config/campaign/ItemsResolverConfig.json: AIModules.ModulesInfo: "ItemSilverTongue", an AI module, has no )"
        R"(line here, and would do nothing in battle: add {"ItemConfig": "ItemSilverTongue", "Template": "Module…"}, )"
        R"(its template from modules)",
        R"(config/campaign/ItemsResolverConfig.json: Abilities.AbilitiesInfo: the ability Grenade of "ItemBoomBangle" )"
        R"(and "ItemBlastPick" has no line here, and would do nothing in battle: add {"AbilityType": "Grenade", )"
        R"("Template": "Ability…"}, its template from abilities)",
        R"(config/inventory/InventoryConfig.json: Abilities.InventoryAbilitiesData.Abilities: the ability Grenade of )"
        R"("ItemBoomBangle" and "ItemBlastPick" has no icon here: add {"Type": "Grenade", "Icon": "….svg"})"}},
      {"shares above 1 and below 0, and a pull above 1",
       [](const auto& copy) {
         // The limits 0 and 1 are themselves allowed, and this row goes past both. At 1.5 the
         // wielder would be spared more than the whole blow.
         copy.Replace("config/gear/PowerHammerConfig.json", "\"MeleeDamageAbsorbing\": 0.35",
                      "\"MeleeDamageAbsorbing\": 1.5");
         copy.Replace("config/campaign/GameplayDefaults.json", "\"TargetVelocityUsage\": 0.1",
                      "\"TargetVelocityUsage\": 2");
         // The files in `brains` are edited last and reported first: the faults of this row come
         // in the order of the paths.
         copy.Replace("brains/GhostBrain.json", "\"_transparency\": 0.2", "\"_transparency\": -0.2");
         copy.Replace("brains/SwarmBrain.json", "\"_accuracyModifier\": 0.4", "\"_accuracyModifier\": 1.4");
       },
       {"brains/GhostBrain.json: GhostBehaviour: _transparency must be from 0 to 1: it is the opacity of the ghost's "
        "pictures while it is unseen",
        "brains/SwarmBrain.json: SwarmBehaviour: _accuracyModifier must be from 0 to 1: 1 flies straight, 0 wobbles up "
        "to 90 degrees",
        "config/campaign/GameplayDefaults.json: MainCharacterMovementConfig: TargetVelocityUsage must be from 0 to 1: "
        "it "
        "is the share of the gap to TargetVelocity closed each step",
        "config/gear/PowerHammerConfig.json: Config: MeleeDamageAbsorbing must be from 0 to 1: it is the share of a "
        "blow that the wielder is spared"}},
      {"an inertia above 1 beside a negative pull, aiming points above 100 and a negative extra share of a module",
       [](const auto& copy) {
         // An inertia of 1.1 would add a tenth to the speed in each step, 10 becoming 11 and then
         // 12.1. The next edit breaks a second rule of the same record, and both faults are
         // expected, so checking must go on after the first.
         copy.Replace("enemies/Enemy.json", "\"Inertia\": 0.9", "\"Inertia\": 1.1");
         copy.Replace("enemies/Enemy.json", "\"TargetVelocityUsage\": 0.1", "\"TargetVelocityUsage\": -0.1");
         copy.Replace("enemies/EnemySniper.json", "\"AimingPoints\": 98", "\"AimingPoints\": 120");
         // This share has a lower limit but not the upper one of 1: the shipped value of 3 passes.
         copy.Replace("modules/ModuleWeaponCharger.json", "\"_extraDamageMultiplier\": 3",
                      "\"_extraDamageMultiplier\": -3");
       },
       {"enemies/Enemy.json: _config: Movement: Inertia must be from 0 to 1: it is the share of the speed kept each "
        "step",
        "enemies/Enemy.json: _config: Movement: TargetVelocityUsage must be from 0 to 1: it is the share of the gap to "
        "TargetVelocity closed each step",
        "enemies/EnemySniper.json: _config: Behaviour: AimingPoints must be at most 100: 100 aims true",
        "modules/ModuleWeaponCharger.json: WeaponChargerAIModule: _extraDamageMultiplier must not be negative: it is "
        "the share of the damage that a charged hit adds, and 0 adds nothing"}},
      {"wrong fields of two components of the HUD, two of them in one",
       [](const auto& copy) {
         // Reading goes on after a wrong field, within a component as well as in the next one: the
         // notification alone gives two of the three faults.
         copy.Replace("battle/hud/BattleHud.json", "\"_effectDuration\": 0.35", "\"_effectDuration\": \"x\"");
         copy.Replace("battle/hud/BattleHud.json", "\"_showDuration\": 2, \"_fadeDuration\": 0.25",
                      "\"_showDuration\": \"y\", \"_fadeDuration\": \"z\"");
       },
       {R"(battle/hud/BattleHud.json: Vignette: RedVignetteDamageEffect: _effectDuration: expected a number, not "x")",
        R"(battle/hud/BattleHud.json: Safe/RobotSolo: RobotSoloNotification: _showDuration: expected a number, not "y")",
        R"(battle/hud/BattleHud.json: Safe/RobotSolo: RobotSoloNotification: _fadeDuration: expected a number, not "z")"}},
      {"a wrong field of the HUD's root, and a broken rule of a component that reads",
       [](const auto& copy) {
         // A field that cannot be read in one component must not keep the rules of another from
         // being checked, so the root's wrong type and the vignette's broken rule are reported
         // together.
         copy.Replace("battle/hud/BattleHud.json", "\"_joystick\": \"Safe/Joystick\",", "\"_joystick\": 5,");
         copy.Replace("battle/hud/BattleHud.json", "\"_effectDuration\": 0.35", "\"_effectDuration\": -0.35");
       },
       {"battle/hud/BattleHud.json: UIContainer: _joystick: expected a text, not 5",
        "battle/hud/BattleHud.json: Vignette: RedVignetteDamageEffect: _effectDuration must not be negative: 0 shows "
        "no red"}},
      {"a broken rule of a template that the main canvas builds a child on",
       [](const auto& copy) { copy.Replace("shell/SaveNotice.json", "\"_showSeconds\": 6", "\"_showSeconds\": 0.2"); },
       {"shell/SaveNotice.json: SaveNotice: _showSeconds must leave time to pop in and out"}},
      {"a broken rule of the panel that six templates build children on",
       [](const auto& copy) {
         copy.Replace("ui/Panel.json", "\"art/ui/Panel.svg\"", "\"art/ui/Panel.svg\", \"pixelsPerUnitMultiplier\": 0");
       },
       {"ui/Panel.json: Image: pixelsPerUnitMultiplier must be above zero"}},
      {"a wrong field of the panel, below whose children others write more, and one of a popup built on it",
       [](const auto& copy) {
         copy.Replace("ui/Panel.json", "\"art/ui/Panel.svg\"",
                      "\"art/ui/Panel.svg\", \"pixelsPerUnitMultiplier\": \"x\"");
         // The popup is built on the panel and has its own fault beside the inherited one. Each is
         // told once, under the file where the value is written.
         copy.Replace("campaign/mainmenu/AIManifestoPopup.json", "\"AI MANIFESTO\"",
                      "\"AI MANIFESTO\", \"fontSize\": \"big\"");
       },
       {R"(campaign/mainmenu/AIManifestoPopup.json: Panel/Title: Text: fontSize: expected a number, not "big")",
        R"(ui/Panel.json: Image: pixelsPerUnitMultiplier: expected a number, not "x")"}},
      {"a HUD whose root is inactive",
       [](const auto& copy) {
         // The battle's setup names the HUD in a field that wants an active UIContainer, so the
         // fault is told at that field and not in the HUD's file.
         copy.Replace("battle/hud/BattleHud.json", "\"rect\": {\"anchor\": \"Stretch\"},",
                      "\"rect\": {\"anchor\": \"Stretch\"}, \"active\": false,");
       },
       {R"(battle/setups/RegularSetup.json: _gameplayPrefabs._gameplayPrefabs.UIContainer: expected a template with a )"
        R"(UIContainer in it, not "BattleHud": the UIContainer that it holds is on its root, an inactive object)"}},
      {"a popup whose root is inactive",
       [](const auto& copy) {
         copy.Replace("campaign/mainmenu/AIManifestoPopup.json", R"("base": "Popup",)",
                      R"("base": "Popup", "active": false,)");
       },
       {R"(campaign/mainmenu/AIManifestoPopup.json: the game places "AIManifestoPopup" as it is, and its root is an )"
        R"(inactive object, which keeps all of it from running: make the root active)"}},
      {"crates whose spawner is below an inactive root and two inactive objects",
       [](const auto& copy) {
         // `C`, which holds the spawner, is active; the root, `A` and `A/B` above it are not. All
         // three are named, since turning on one or two of them would leave the spawner off.
         copy.Write("battle/objects/CratesSpawner.json", R"({"active": false, "children": {"A": {"active": false,
             "children": {"B": {"active": false, "children": {"C": {"CratesSpawner": {"_cratePrefab": "Crate"}}}}}}}})");
       },
       {R"(battle/setups/RegularSetup.json: _gameplayPrefabs._gameplayPrefabs.CratesSpawner: expected a template with )"
        R"(a CratesSpawner in it, not "CratesSpawner": the CratesSpawner that it holds is on "A/B/C", below its )"
        R"(inactive root and the inactive objects "A" and "A/B")"}},
      {"damage numbers whose root is inactive, which their pool makes active",
       [](const auto& copy) {
         // No fault: the pool turns on the root of what it makes. That does not help a text below
         // an inactive child, which is why the earlier row with `Hidden` is refused.
         copy.Replace("battle/hud/DamageNumber.json", "\"rect\": {},", "\"rect\": {}, \"active\": false,");
       },
       {}},
      {"an arena that four missions name and a capsule that two others build on, each with an inactive root",
       [](const auto& copy) {
         copy.Replace("arenas/ArenaYard.json", R"("base": "Arena",)", R"("base": "Arena", "active": false,)");
         copy.Replace("enemies/Capsule.json", R"("Capsule": {)", R"("active": false, "Capsule": {)");
       },
       {R"(arenas/ArenaYard.json: the game places "ArenaYard" as it is, and its root is an inactive object, which )"
        R"(keeps all of it from running: make the root active)",
        R"(enemies/Capsule.json: the game places "Capsule" as it is, and its root is an inactive object, which keeps )"
        R"(all of it from running: make the root active)"}},
      {"a capsule written in place whose root is inactive",
       [](const auto& copy) {
         // A template written in place has no file of its own, so the fault goes to the field of
         // the enemy that holds it, and the message shows the object itself where a name would
         // stand.
         copy.Replace("enemies/Enemy.json", R"("_capsulePrefab": "Capsule",)",
                      R"("_capsulePrefab": {"base": "Capsule", "active": false},)");
       },
       {R"(enemies/Enemy.json: _capsulePrefab: expected a template with a Capsule on its root, not )"
        R"({"base":"Capsule","active":false}: the Capsule that it holds is on its root, an inactive object)"}},
      {"a background that is not XML",
       [](const auto& copy) { copy.Write("art/backgrounds/DuskDistrict.svg", "<svg><<<not xml"); },
       {"art/backgrounds/DuskDistrict.svg: this is not well-formed XML: line 1: '<' where a name should be"}},
      {"a picture cut off half way",
       [](const auto& copy) {
         copy.Write("art/backgrounds/DuskDistrict.svg", "<svg viewBox=\"0 0 10 10\">\n<g>\n<path d=\"M0 0h10v");
       },
       {"art/backgrounds/DuskDistrict.svg: this is not well-formed XML: line 3: the file ends inside a value"}},
      {"a picture a billion wide and high",
       [](const auto& copy) {
         // `viewBox` is taken out as well, so the size can come from `width` and `height` alone.
         copy.Replace("art/backgrounds/DuskDistrict.svg", R"(width="1920" height="1080" viewBox="0 0 1920 1080")",
                      R"(width="1000000000" height="1000000000")");
       },
       {"art/backgrounds/DuskDistrict.svg: the picture is 1000000000 x 1000000000, larger than the game draws: keep "
        "each side within 4096"}},
      {"a picture whose view is a billion wide",
       [](const auto& copy) {
         // `width` stays at 1920 here, and still the picture counts as 1000000000 x 1080: where
         // there is a view, its size is held to the limit too.
         copy.Replace("art/backgrounds/DuskDistrict.svg", R"(viewBox="0 0 1920 1080")",
                      R"(viewBox="0 0 1000000000 1080")");
       },
       {"art/backgrounds/DuskDistrict.svg: the picture is 1000000000 x 1080, larger than the game draws: keep each "
        "side within 4096"}},
      {"a picture of too many elements",
       [](const auto& copy) {
         std::string elements;
         for (int i = 0; i < 10'000; ++i) elements += R"(<rect width="1" height="1"/>)";
         copy.Write("art/icons/items/RivetGun.svg", "<svg viewBox=\"0 0 10 10\">\n" + elements + "</svg>");
       },
       {"art/icons/items/RivetGun.svg: line 2: a picture of more than 10000 elements is more than the game draws: make "
        "it simpler"}},
      {"a picture of the largest size and the most elements that the game draws",
       [](const auto& copy) {
         std::string elements;
         // One rectangle fewer than in the row above: 9999 and the `svg` make 10000, which passes.
         // Sides of 4096 pass as well, so both limits are tried at their last good value.
         for (int i = 0; i < 9'999; ++i) elements += R"(<rect width="1" height="1"/>)";
         copy.Write("art/icons/items/RivetGun.svg", "<svg viewBox=\"0 0 4096 4096\">\n" + elements + "</svg>");
       },
       {}},
      {"a sound cut short",
       [](const auto& copy) { copy.Write("audio/effects/AllyKilled.wav", CutWave(882)); },
       {"audio/effects/AllyKilled.wav: the sound is cut short: the file holds 882 of its 88200 bytes; make it again "
        "whole"}},
      {"a sound that is not one",
       [](const auto& copy) { copy.Write("audio/effects/AllyKilled.wav", "hello"); },
       {"audio/effects/AllyKilled.wav: this is not a WAV sound: save it as one"}},
      {"a template's text that is not UTF-8",
       [](const auto& copy) {
         // The byte 0xFF takes the place of the `E` and occurs in no UTF-8 text. The escape ends
         // there because `S` is not a hexadecimal digit.
         copy.Replace("campaign/mainmenu/AIManifestoPopup.json", "AI MANIFESTO", "AI MANIF\xFFSTO");
       },
       {"campaign/mainmenu/AIManifestoPopup.json: parse error at line 5, column 47: a byte that is not UTF-8: save the "
        "file as UTF-8"}},
      {"a picture with a byte that is not UTF-8",
       [](const auto& copy) { copy.Replace("art/icons/items/RivetGun.svg", "<svg", "<!-- \xFF -->\n<svg"); },
       {"art/icons/items/RivetGun.svg: line 1: a byte that is not UTF-8: save the picture as UTF-8"}},
      {"a text file that is not UTF-8",
       [](const auto& copy) { copy.Write("shell/Tips.txt", "Jump\nand fl\xC3y"); },
       {"shell/Tips.txt: line 2: a byte that is not UTF-8: save the text as UTF-8"}},
  };
  for (const auto& broken : cases) {
    SCOPED_TRACE(broken.what);
    // A fresh copy for each row, or the faults of one would turn up in the next.
    const ContentCopy copy;
    broken.breakIt(copy);
    std::vector<std::string> expected;
    for (const std::string& fault : broken.faults) {
      // A file that is not there has no place.
      expected.push_back(fault.starts_with("The game") ? fault : (copy.Path() / fault).generic_string());
    }

    const Refusal refusal = Start(copy.Path());
    // Compares number, order and wording, so a fault that is reported twice, or one that merely
    // follows from another, fails the row as well.
    EXPECT_THAT(refusal.faults, testing::ElementsAreArray(expected));
    // The faults travel in the exception alone; a start that also wrote them to the log would tell
    // them twice.
    EXPECT_THAT(refusal.logged, testing::IsEmpty());
  }
}

// Two files are removed at once, and the kind of build decides whether that matters. The physics
// settings are missed by neither build, the debug services by the development build alone.
TEST(BrokenContent, LacksOnlyWhatTheBuildDoesWithout) {
  const ContentCopy copy;
  copy.Remove("debug/DebugServicesConfig.json");
  copy.Remove("settings/PhysicsSettings.json");

  const Refusal release = Start(copy.Path());
  EXPECT_THAT(release.faults, testing::IsEmpty());
  EXPECT_THAT(release.logged, testing::IsEmpty());
  const Refusal development = Start(copy.Path(), true);
  EXPECT_THAT(
      development.faults,
      testing::ElementsAre(R"(The game needs "DebugServicesConfig", a DebugServicesConfig: there is no such file )"
                           R"((did you mean "ServicesConfig"?))"));
}

// The ground on which the other tests stand: a fault in the shipped content would be in each copy
// as well and show up in row after row, whereas here it shows alone.
TEST(BrokenContent, TheShippedContentStarts) {
  const Refusal refusal = Start(HostOptions::ShippedContent());
  EXPECT_THAT(refusal.faults, testing::IsEmpty());
  EXPECT_THAT(refusal.logged, testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
