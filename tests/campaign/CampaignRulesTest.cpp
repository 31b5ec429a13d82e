/*
 * Checks the rules of the campaign against the real configuration, without a battle or a screen:
 * how a win moves progress, what rewards turn into, what a fight's payload holds, and which
 * configuration is refused. The fixture starts the services, and its helpers write progress
 * straight into the save or play a win through, from the choice of the mission to the rewards in
 * the inventory. MissionsManager, RewardsService, the inventory and the payload composer work on
 * that shared save, so the order of wins, purchases and payloads matters within a test.
 */
#include <climits>

#include <set>

#include "battle/abilities/CharacterAbilityBase.h"
#include "engine/assets/Template.h"
#include "engine/core/Enum.h"
#include "support/RulesTest.h"

using namespace Feature::Inventory;
using namespace Feature::Missions;
using namespace Feature::Rewards;
using Feature::Composer::GameplayItemsResolver;
using Feature::Composer::GameplayPayloadComposer;
using testing::ElementsAre;

namespace {

using enum InventoryItemCategory;
using enum InventoryItemOwner;
using enum InventoryItemRarity;

class CampaignRules : public Testing::RulesTest {
 protected:
  CampaignRules() { Start(); }

  MissionsManager& Missions() { return Get<MissionsManager>(); }
  GameplayPayloadComposer& Composer() { return Get<GameplayPayloadComposer>(); }

  // Both numbers count what is finished, which makes them the zero-based position of the next
  // mission: {1, 3} is the fourth mission of the second chapter. The whole record is replaced, so
  // its other fields fall back to their defaults.
  void SetProgress(CampaignLevelId level) {
    Save().GameProgress.MainCampaign = {.ChaptersComplete = level.ChapterIndex, .MissionsComplete = level.MissionIndex};
  }

  // Gathers all the rewards in one content and returns it. Owning them takes a further step, which
  // WinNext does with AddContent.
  InventoryContent Resolve(std::vector<SingleRewardConfig> rewards, float multiplier = 1) {
    InventoryContent content;
    Get<RewardsService>().Resolve(rewards, content, multiplier);
    return content;
  }

  // The mission is chosen first and kept, because completing it moves the progress on and a later
  // choice would give the next mission's rewards. Both modes share the way from there.
  void WinNext(GameMode mode) {
    const auto mission = mode == GameMode::Mission ? Missions().ChooseNextMainCampaignMission()
                                                   : Missions().ChooseNextRadiationZoneMission();
    Missions().OnMissionComplete(mode, mission.CampaignLevelId);
    Inventory().AddContent(Resolve(mission.CampaignMissionConfig->Rewards), "test");
  }

  /// Answers how many it bought.
  int BuyAffordableSkills() {
    // Goes through the tree once, in order of page, row and skill, so a skill bought early in the
    // pass can open a later one in the same pass. A skill whose predecessors are locked is not
    // tried, and a refused purchase adds 0 to the count.
    int bought = 0;
    const auto& pages = config->RobotSkillTree->Pages;
    for (int page = 0; page < std::ssize(pages); ++page) {
      for (int row = 0; row < std::ssize(pages[page]->Rows); ++row) {
        for (int skill = 0; skill < std::ssize(pages[page]->Rows[row]->Skills); ++skill) {
          bought += Inventory().ArePreviousSkillsUnlocked(page, row, skill) &&
                    Inventory().TryToPurchaseRobotSkill(page, row, skill);
        }
      }
    }
    return bought;
  }
};

TEST_F(CampaignRules, AWinAdvancesOnlyFromTheExpectedMission) {
  // Each row gives the save before the win, the mission that was won and the save expected after
  // it. Progress past the end of a chapter counts as the start of the next: {0, 5} in a chapter of
  // five is {1, 0}, so winning {1, 0} leads to {1, 1} and also reports the chapter that was never
  // closed. A win that does not match the expected mission changes nothing.
  const struct {
    CampaignLevelId before, won, after;
    std::size_t chaptersReported;
  } cases[] = {
      {{1, 0}, {1, 0}, {1, 1}, 0},   // the next mission
      {{0, 4}, {0, 4}, {1, 0}, 1},   // a chapter's last
      {{0, 2}, {0, 1}, {0, 2}, 0},   // a stale result
      {{0, 5}, {1, 0}, {1, 1}, 1},   // a chapter that has become shorter
      {{0, 1}, {2, 0}, {0, 1}, 0},   // too far ahead
      {{2, 4}, {2, 4}, {2, 5}, 0},   // the finale
      {{2, 5}, {2, 4}, {2, 5}, 0},   // and its replay
      {{2, 1}, {1, 0}, {2, 1}, 0},   // a replayed first mission of an earlier chapter
      {{1, 3}, {0, 0}, {1, 3}, 0},   // and of the first chapter
      {{-7, 3}, {0, 0}, {0, 1}, 0},  // damaged saves
      {{1, INT_MIN}, {1, 0}, {1, 1}, 0}, {{INT_MAX, INT_MAX}, {INT_MAX, INT_MAX}, {INT_MAX, INT_MAX}, 0},
  };
  for (const auto& [before, won, after, chaptersReported] : cases) {
    SCOPED_TRACE(Engine::Format("from {0}, {1}", before.ChapterIndex, before.MissionIndex));
    SetProgress(before);
    // The proxy gathers events over the whole test, so without this a chapter reported in one row
    // would be counted again in the next.
    proxy.events.clear();
    Missions().OnMissionComplete(GameMode::Mission, won);
    const auto& progress = Save().GameProgress.MainCampaign;
    EXPECT_EQ((CampaignLevelId{progress.ChaptersComplete, progress.MissionsComplete}), after);
    // Both rows that report a chapter close the first one, so the id is 1 in each event. The
    // finale at {2, 4} moves the progress to {2, 5} but reports none.
    EXPECT_EQ(proxy.events, std::vector<std::string>(chaptersReported, "CAMPAIGN_CHAPTER_COMPLETED chapter_id=1"));
  }
  // Rests on the last row, which leaves INT_MAX in both fields. The total has to stop at INT_MAX
  // instead of overflowing, and the chapter index is held to the last of the three chapters.
  EXPECT_EQ(Missions().TotalCompletedMissions(), INT_MAX);
  EXPECT_EQ(Missions().GetCurrentChapterIndex(GameMode::Mission), 2);
}

TEST_F(CampaignRules, ProgressOutsideTheCampaignOffersTheNearestMission) {
  // A negative chapter discards the mission number too, so {-1, 5} starts from {0, 0}. A negative
  // mission only returns to the start of its chapter. Beyond the finale the last mission, {2, 4},
  // is offered again.
  const std::pair<CampaignLevelId, CampaignLevelId> cases[] = {
      {{-1, 5}, {0, 0}}, {{9, 0}, {2, 4}}, {{0, 7}, {1, 0}}, {{1, -1}, {1, 0}}, {{2, 5}, {2, 4}}};
  for (const auto& [progress, offered] : cases) {
    SetProgress(progress);
    EXPECT_EQ(Missions().ChooseNextMainCampaignMission().CampaignLevelId, offered);
  }
}

TEST_F(CampaignRules, WinsAreSavedAndOpenTheTower) {
  for (int i = 0; i < Missions().Config().RadiationZoneUnlockMissions; ++i) {
    // Asked before each win, so the tower must stay shut until the full number is reached and not
    // open one win early.
    EXPECT_FALSE(Missions().IsGameModeUnlocked(GameMode::RadiationZone));
    WinNext(GameMode::Mission);
  }
  // The services come up anew here, so the open tower shows that the wins were read back from the
  // save.
  Restart();
  EXPECT_TRUE(Missions().IsGameModeUnlocked(GameMode::RadiationZone));
}

TEST_F(CampaignRules, AnOverviewListsEachThingOnceAndTheRarestFirst) {
  using enum RewardType;
  // The Sabre is listed as Epic1 and as Common and stays once, with the higher rarity. Wrench and
  // Minigun are equally rare and come out in the reverse of the order given here, so the result
  // does not depend on the order of the rewards.
  const auto overview = MissionsManager::GetCampaignMissionRewardsOverview(
      {.Rewards = {
           {.Type = ItemSpecific, .Item = Item("Wrench"), .Rarity = Rare},
           {.Type = ItemSpecific, .Item = Item("Sabre"), .Rarity = Epic1},
           {.Type = ItemSpecific, .Item = Item("Sabre"), .Rarity = InventoryItemRarity::Common},
           {.Type = ItemSpecific, .Item = Item("Minigun"), .Rarity = Rare},
           {.Type = BlueprintsSpecific, .Owner = Robot},
           {.Type = BlueprintsSpecific, .Category = Bracelet},
           {.Type = BlueprintsSpecific, .Owner = Robot},
           {.Type = ItemRandom},
       }});
  using testing::FieldsAre;
  EXPECT_THAT(overview.Items, ElementsAre(FieldsAre(Item("Sabre"), Epic1), FieldsAre(Item("Minigun"), Rare),
                                          FieldsAre(Item("Wrench"), Rare)));
  // A blueprint reward that names no owner counts for the Human, and one that names no category is
  // a Costume. The repeated Robot reward merges into one entry, and no amount was given, so the
  // values are 0.
  EXPECT_THAT(overview.Blueprints, ElementsAre(FieldsAre(Bracelet, Human, 0), FieldsAre(Costume, Robot, 0)));
  // ItemRandom names no owner, so it announces random items for both.
  EXPECT_TRUE(overview.RandomHumanItems && overview.RandomRobotItems && !overview.Money);
}

TEST_F(CampaignRules, AmountsRoundHalvesToEvenAndBlueprintsFollowTheSkillTree) {
  // 10 * 1.25 = 12.5 goes down to the even 12, while 10 * 1.35 = 13.5 goes up to the even 14.
  EXPECT_EQ(Resolve({{.Amount = 10}}, 1.25f).Money, 12);
  EXPECT_EQ(Resolve({{.Amount = 10}}, 1.35f).Money, 14);
  // The upper bound lies below the lower one; the lower one is then used, so the result is fixed
  // in spite of the random amount.
  EXPECT_EQ(Resolve({{.IsRandomAmount = true, .Amount = 5, .AmountMax = 3}}).Money, 5);
  // Without an amount a named item is still given once, while random blueprints without one give
  // nothing.
  EXPECT_EQ(Resolve({{.Type = RewardType::ItemSpecific, .Item = Item("Sabre")}}).Items.size(), 1u);
  EXPECT_TRUE(RewardContentExtensions::IsEmpty(Resolve({{.Type = RewardType::BlueprintsRandom}})));

  for (const auto& type : config->RobotSkillTree->Skills) {
    // Sets the multiplier through the skill's default value, so it applies without the skill being
    // bought.
    if (type->Data.Type == RobotSkillType::BodyBlueprintsMultiplier) type->Data.DefaultValue = 1.5f;
  }
  const SingleRewardConfig robotBlueprints{.Type = RewardType::BlueprintsRandomRobot, .Amount = 10};
  using testing::FieldsAre;
  // Four draws have to give the four different kinds, so a kind does not come back before the
  // others had their turn. The multiplier raises just the costumes, 10 * 1.5 = 15, and that
  // includes the Human one.
  EXPECT_THAT(Resolve(std::vector(4, robotBlueprints)).Blueprints,
              testing::UnorderedElementsAre(FieldsAre(MeleeWeapon, Robot, 10), FieldsAre(RangedWeapon, Robot, 10),
                                            FieldsAre(Costume, Robot, 15), FieldsAre(Costume, Human, 15)));
}

TEST_F(CampaignRules, RandomItemsDoNotRepeatAndWaitForTheirChapter) {
  // With a fresh save the items due are those that require at most chapter 1. As many are drawn as
  // are due, so the two sets can be equal only if no item repeats and none comes from a later
  // chapter.
  std::set<std::string> due, drawn;
  for (const auto& item : config->Items) {
    const InventoryItemData& data = item->InventoryItemData;
    if (data.Owner == Robot && data.ItemCategory != AIModule && data.RequiredCampaignChapter <= 1) due.insert(data.ID);
  }
  for (const auto& entry :
       Resolve({{.Type = RewardType::ItemRandomRobot, .Amount = static_cast<float>(due.size())}}).Items) {
    drawn.insert(entry.Item->InventoryItemData.ID);
  }
  EXPECT_EQ(drawn, due);
  // Modules are drawn apart from the other items, and the full number asked for has to come out.
  EXPECT_EQ(Resolve({{.Type = RewardType::AiModuleRandom, .Amount = 30}}).Items.size(), 30u);
}

TEST_F(CampaignRules, EachKindOfFightHasItsOwnFightersAndSetup) {
  // The tutorial has the human alone, a tower floor has the robot alone, and a campaign mission
  // has both.
  const auto tutorial = Composer().TutorialMissionPayload();
  EXPECT_EQ(tutorial->MissionConfig.Key(), "MissionTutorial");
  EXPECT_EQ(tutorial->GameplaySetup.Key(), "TutorialSetup");
  EXPECT_TRUE(tutorial->MainCharacterDescription && !tutorial->CompanionDescription);

  // Location and floor are counted from zero and the asset keys from one, so (1, 2) gives
  // Floor2-3. In the same way {1, 3} gives Mission2-4 below.
  const auto floor = Composer().GetRadiationZoneMissionPayload(1, 2);
  EXPECT_EQ(floor->Mode, GameMode::RadiationZone);
  EXPECT_EQ(floor->MissionConfig.Key(), "Floor2-3");
  EXPECT_TRUE(!floor->MainCharacterDescription && floor->CompanionDescription);

  SetProgress({1, 3});
  const auto mission = Composer().NextMainCampaignMissionPayload();
  EXPECT_EQ(mission->MissionConfig.Key(), "Mission2-4");
  EXPECT_GT(mission->HiveMindParameters.HealthMultiplier, tutorial->HiveMindParameters.HealthMultiplier);
  EXPECT_EQ(mission->MainCharacterDescription->Skin.Key(), "SkinHumanPilot");
  // No skill has been bought yet, so the robot comes along but cannot move.
  EXPECT_FALSE(mission->CompanionDescription->Config.Movement.CanMove);
}

TEST_F(CampaignRules, APayloadFollowsTheEquippedGear) {
  // Fixes the figures that the sums below depend on, so a change of balance in the configuration
  // does not break them.
  InventoryItemData& hammer = Item("PowerHammer")->InventoryItemData;
  hammer.MeleeWeaponConfigScriptable->Config = {.ActivationDelay = 0.4f, .Damage = 10};
  hammer.MeleeWeaponConfigScriptable->ExtraDamagePerLevel = 2;
  hammer.RarityEffects = {{Rare, {{InventoryItemRarityEffectType::ExtraDamagePercentage, 25}}}};
  Item("Scattergun")->InventoryItemData.RangedWeaponConfigScriptable->Config = {
      .BulletDamage = 1, .BulletsPerShot = 3, .BulletCooldown = 0.1f, .ShotCooldown = 0.5f};
  Item("BlinkBand")->InventoryItemData.BonusDPS = {10, 0};
  Item("BlinkBand")->InventoryItemData.BonusHealth = {5, 1.5f};
  Inventory().GetUpgradeData(MeleeWeapon, Human).Level = 3;
  Inventory().GetUpgradeData(Bracelet, Human).Level = 4;
  Inventory().GetUpgradeData(AIModule, Robot).Level = 5;
  // Owned but not equipped, so it must leave no trace in the payload: the gun that counts is the
  // Scattergun.
  Give("Railgun");
  Give("PowerHammer", Rare).Equipped = true;
  for (const char* id : {"BlinkBand", "Scattergun", "VanguardArmour", "GrudgeList", "PartingGift"})
    Give(id).Equipped = true;

  const auto payload = Composer().NextMainCampaignMissionPayload();
  const auto& human = *payload->MainCharacterDescription;
  const auto& armour = *Item("VanguardArmour")->InventoryItemData.CharacterCostumeConfigScriptable;
  EXPECT_EQ(human.Skin, armour.Skin);
  // The first value of a bonus holds at level 1 and the second is added for each level above it.
  // The band is at level 4, so 5 + 3 * 1.5 = 9.5.
  EXPECT_FLOAT_EQ(human.Config.Health.MaxHealth, armour.HealthConfig.MaxHealth + 9.5f);
  // Level 3 adds two steps of 2 to the base of 10, and the Rare effect adds a quarter: 14 * 1.25 =
  // 17.5. The band's 10 damage per second over an activation delay of 0.4 s makes the other 4.
  EXPECT_FLOAT_EQ(human.MeleeWeapon->Config.Damage, 17.5f + 4);
  // A round of fire lasts 0.5 + 2 * 0.1 = 0.7 s, as three bullets have two gaps between them. The
  // band's 10 per second is then 7 for the round, or 2.33 for each bullet on top of its own 1.
  EXPECT_NEAR(human.RangedWeapon->Config.BulletDamage, 1 + 2.33, 0.01);
  const auto has = [](int level, const char* key) { return testing::FieldsAre(level, Engine::AssetReference(key)); };
  // An ability takes the level of the gear that brings it, so the band's 4 shows up here. The
  // modules stay at 1 although their category was set to 5.
  EXPECT_THAT(human.Abilities, ElementsAre(has(1, "AbilityShield"), has(4, "AbilityDash")));
  EXPECT_THAT(payload->CompanionDescription->AIModules,
              ElementsAre(has(1, "ModuleTacticalTagger"), has(1, "ModuleEnemyExploder")));

  // An unknown id gives an empty result and a reported error, not an exception.
  EXPECT_FALSE(Get<GameplayItemsResolver>().ResolveItem("Gone", 1, InventoryItemRarity::Common));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Item not found Gone")));
}

TEST_F(CampaignRules, TheRobotLearnsEarlyAndTheRewardsPayForItsWholeTree) {
  Inventory().Init();
  for (int i = 0; i < 2; ++i) {
    // Each of the first two wins must pay for at least one skill, or a new player would have
    // nothing to buy.
    WinNext(GameMode::Mission);
    EXPECT_GT(BuyAffordableSkills(), 0);
  }
  const auto early = Composer().NextMainCampaignMissionPayload();
  const auto& pupil = early->CompanionDescription->Config;
  EXPECT_TRUE(pupil.Movement.CanMove && pupil.Skills.CanShoot);
  EXPECT_TRUE(Inventory().AggregateRobotSkillTreeEffects().IsEnabled(RobotSkillType::UnlockTalking));
  EXPECT_FALSE(pupil.Movement.CanFly || early->CompanionBehaviourConfig.CanResurrect);
  EXPECT_EQ(pupil.Health.HealthRecoverySpeed, 0);

  // Goes on from the two wins above to fifteen missions in all, then adds ten floors. The skills
  // are bought in one pass afterwards, so their whole price has to be saved up by then.
  for (int i = 2; i < 15; ++i) WinNext(GameMode::Mission);
  for (int i = 0; i < 10; ++i) WinNext(GameMode::RadiationZone);
  BuyAffordableSkills();
  EXPECT_TRUE(Inventory().GetRobotSkillPageUnlockedInfo(2).UnlockedEverything);
  const auto skills = Inventory().AggregateRobotSkillTreeEffects();
  const auto late = Composer().NextRadiationZoneMissionPayload();
  const auto& master = late->CompanionDescription->Config;
  EXPECT_TRUE(master.Movement.CanFly && master.Movement.CanSit && master.Skills.CanUseMelee &&
              master.Skills.CanUseAbilities);
  EXPECT_EQ(master.Behaviour.AimingPoints, skills.GetValue(RobotSkillType::Precision));
  EXPECT_EQ(master.Health.HealthRecoverySpeed, skills.GetValue(RobotSkillType::Regeneration));
  // The skill holds a speed and the payload a time, so the value is inverted: a speed of 0.5 gives
  // a time of 2.
  EXPECT_FLOAT_EQ(late->CompanionBehaviourConfig.ResurrectionTime, 1 / skills.GetValue(RobotSkillType::RebootSpeed));
  EXPECT_EQ(skills.GetValueInt(RobotSkillType::ExtraModulesSlots), 3);
  // An item counts as new until it has been obtained, so one that is still new after all these
  // wins is missing from every reward that was handed out.
  for (const auto& item : config->Items)
    EXPECT_FALSE(Inventory().ShouldMarkAsNewItem(item->InventoryItemData, InventoryItemRarity::Common))
        << item->Key() << " is never won";
}

TEST_F(CampaignRules, GearCarriesEachAbilityToWhoeverCanUseIt) {
  // A robot uses an ability only through the activation logic on its template, and the pilot any of them.
  const auto resolver = Engine::LoadAsset<Feature::Composer::ItemsResolverConfig>("ItemsResolverConfig");
  for (const auto& [type, ability] : resolver->Abilities->AbilitiesInfo) {
    std::set<InventoryItemOwner> carriers;
    for (const auto& item : config->Items) {
      const auto& data = item->InventoryItemData;
      if (data.AddsAbility && data.Ability == type) carriers.insert(data.Owner);
    }
    const bool robotsUseIt = static_cast<bool>(Engine::LoadAsset<Engine::ObjectTemplate>(ability.Key())
                                                   ->GetComponent<Feature::Gameplay::AIAbilityActivationLogic>());
    EXPECT_TRUE(carriers.contains(Human)) << Engine::EnumName(type) << " is on no gear of the pilot";
    // Compares both ways: robot gear with an ability that its template cannot activate fails, and
    // so does an ability that a robot could use but finds on no gear.
    EXPECT_EQ(carriers.contains(Robot), robotsUseIt) << Engine::EnumName(type) << " on the robot's gear";
  }
}

TEST_F(CampaignRules, ConfigurationThatBreaksARuleIsRefused) {
  // Each text derives from a valid asset or names a type, and spoils a single rule; the second
  // string is the part of the message that must name it. The second Sabre, for instance, inherits
  // everything from the first, so the two clash.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"base": "ChapterTheSpire", "Missions": []})", "Missions"},
      {R"({"type": "CampaignConfig", "Chapters": [null]})", "Chapters"},
      {R"({"base": "SkillRowEyes", "Skills": []})", "Skills"},
      {R"({"base": "InventoryConfig", "Items": ["ItemSabre", {"base": "ItemSabre"}]})", "two items"},
      {R"({"base": "ItemBlinkBand", "InventoryItemData": {"ItemCategory": "Costume"}})", "a costume needs"},
      {R"({"base": "PilotSuitConfig", "HealthConfig": {"MaxHealth": 0}})", "MaxHealth"},
      {R"({"base": "RailgunConfig", "Config": {"BulletsPerShot": 0}})", "BulletsPerShot"},
      {R"({"base": "SabreConfig", "Config": {"ActivationDelay": 0}})", "ActivationDelay"},
      {R"({"base": "ChapterTheSpire", "RewardsPerDefeatedEnemy": [{"Type": "ItemSpecific"}]})", "must name its Item"},
  };
  for (const auto& [text, complaint] : cases) {
    // Parsed outside the expectation, so a slip in the text itself cannot pass for the refusal
    // that is being tested.
    const Engine::Json json = Engine::Json::Parse(text);
    const Engine::ReadContext context;
    EXPECT_THAT([&] { Engine::AssetLibrary::Current().Read(Engine::FieldReader(json, context), {}); },
                testing::ThrowsMessage<Engine::ContentError>(testing::HasSubstr(complaint)))
        << text;
  }
}

}  // namespace
