/*
 * Builds the idle battle in which fighter tests run, supplies fighters for it and takes it down
 * again. The constructor starts a real mission and removes or switches off what would act by
 * itself. SpawnFighter relies on the asset provider that the constructor gave to the pool, and
 * TearDown leaves the battle before letting that provider go.
 */
#include "battle/character/FighterTest.h"

#include "battle/character/CharactersPool.h"
#include "battle/level/Level.h"
#include "battle/waves/CapsulesSpawner.h"
#include "battle/weapons/Weapon.h"
#include "campaign/composer/GameplayPayloadComposer.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/Sprite.h"
#include "framework/assets/AssetProvider.h"

namespace Feature::Gameplay {

using namespace Engine;
using namespace Configs;

FighterTest::FighterTest() : _assets(AssetProviderFactory().Create()) {
  LeaveBattle(*this);
  const auto payload = Service<Composer::GameplayPayloadComposer>().GetMainCampaignMissionPayload(0, 0);
  payload->MainCharacterDescription.reset();
  payload->CompanionDescription.reset();
  payload->HiveMindParameters = {};

  GameplayContext& context = StartBattle(*this, payload);
  _context = context;
  context.GetCapsulesSpawner()->SetEnabled(false);
  // Binds the pool to this fixture's provider, through which SpawnFighter loads the skin and the
  // brain before it spawns.
  context.GetCharactersPool()->Init(context, *_assets);
  context.GetLevel()->GetSceneObject().SetActive(false);
  if (const auto& crates = context.Containers().Crates) crates->GetSceneObject().SetActive(false);
  // Centred at -2 and 4 high, the box has its top at 0.
  Spawn(R"({"layer": "Ground", "position": [0, -2], "BoxCollider2D": {"size": [400, 4]}})");
}

void FighterTest::TearDown() {
  LeaveBattle(*this);
  _assets.reset();
  Close();
  // Read last, so that errors raised while leaving and closing count too.
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

Character& FighterTest::SpawnFighter(const FighterSetup& setup) {
  const CharacterDescription description{
      .Config = {.Movement = {true, true, true, 600, 1500, 0.9f, 10, 0.1f},
                 .Aiming = {.HandRotationSpeed = 12},
                 .Health = {.MaxHealth = 100, .HealthRecoverySpeed = 10, .HealthRecoveryDelay = 2},
                 .Skills = {.CanShoot = true, .PowerKneeling = setup.powerKneeling}},
      .Skin = AssetReference(setup.skin),
      .Behaviour = AssetReference("PlayerBrain")};
  for (const auto& asset : {description.Skin, description.Behaviour}) Await(_assets->LoadAsset<Asset>(asset.Key()));

  const TeamId team = setup.type == CharacterType::Enemy ? TeamId::Enemies : TeamId::Player;
  Character& fighter =
      *BattleContext().GetCharactersPool()->Spawn(description, {setup.x, kStandingHeight}, setup.type, team);
  // Must come before the puppet is made: from its Init on, Behaviour() gives the puppet, and the
  // shipped brain could no longer be reached this way to switch it off.
  fighter.Behaviour()->GetSceneObject().SetActive(false);
  SceneObject::Create("Puppet", fighter)
      ->AddComponent<Puppet>()
      ->Init(BattleContext(), fighter, description.Config, setup.type, team);

  if (setup.gun)
    fighter.InitRangedWeapon(*setup.gun, LoadAsset<ObjectTemplate>(setup.gunTemplate)->GetComponent<Weapon>());
  if (setup.blade) fighter.InitMeleeWeapon(*setup.blade, LoadAsset<Sprite>("art/weapons/Sabre.svg"));
  return fighter;
}

}  // namespace Feature::Gameplay
