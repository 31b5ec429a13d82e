/*
 * Checks the arithmetic that turns weapon, costume and behaviour settings into the figures used in
 * battle, with values small enough to work out by hand. The first three tests fill plain structs
 * directly. The last reads an enemy from JSON, so it needs the fixture that registers the battle
 * types.
 */
#include "gmock/gmock.h"

#include "battle/BattleTypes.h"
#include "battle/flow/EnemyConfigScriptable.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Fields.h"
#include "support/EngineTest.h"

using namespace Feature::Gameplay::Configs;

namespace {

TEST(GearConfigs, ACostumesHealthAndRecoveryGrowByTheSameRatio) {
  CharacterCostumeConfigScriptable costume;
  costume.HealthConfig = {100, 5, 4};
  costume.ExtraHealthPerLevel = 20;

  EXPECT_EQ(costume.GetDescription(1).HealthConfig.MaxHealth, 100);
  // Level 3 is two steps above level 1, so health is 100 + 2 * 20 = 140. That ratio of 1.4 also
  // lifts the recovery speed from 5 to 7, while the delay stays at 4.
  const CharacterHealthConfig health = costume.GetDescription(3).HealthConfig;
  EXPECT_FLOAT_EQ(health.MaxHealth, 140);
  EXPECT_FLOAT_EQ(health.HealthRecoverySpeed, 7);
  EXPECT_FLOAT_EQ(health.HealthRecoveryDelay, 4);
}

TEST(GearConfigs, AGunsDamagePerSecondCountsTheGapsInsideItsBurst) {
  RangedWeaponConfigScriptable gun;
  gun.Config = {.BulletDamage = 10, .BulletsPerShot = 3, .BulletCooldown = 0.1f, .ShotCooldown = 0.8f};
  // Three bullets have two gaps between them: 3 * 10 damage over 2 * 0.1 + 0.8 = 1 second gives
  // 30. Counting three gaps would give about 27.3.
  EXPECT_FLOAT_EQ(gun.DamagePerSecond(), 30);
}

TEST(CharacterBehaviourConfig, PointsBecomeADelayAndAClampedAccuracy) {
  EXPECT_EQ((CharacterBehaviourConfig{79, 0}.ReactionDelay()), 1);
  EXPECT_EQ((CharacterBehaviourConfig{0, 150}.AimingAccuracy()), 1);
  EXPECT_EQ((CharacterBehaviourConfig{0, -10}.AimingAccuracy()), 0);
}

struct EnemyTypes : Testing::EngineTest {
  EnemyTypes() : EngineTest({.registerTypes = Cogspire::RegisterBattleTypes}) {}
};

TEST_F(EnemyTypes, ADescriptionHasOnlyTheWeaponsThatAreSetAtTheLevelAskedFor) {
  // No ranged weapon is named here, so the description must leave that optional empty.
  const auto json = Engine::Json::Parse(R"({"_meleeWeapon": "SabreConfig", "_abilityPrefabs": ["AbilityShield"]})");
  EnemyConfigScriptable enemy;
  const Engine::ReadContext context{"Test"};
  Engine::FieldReader(json, context).Into(enemy);

  const CharacterDescription description = enemy.GetCharacterDescription(3);
  const auto sabre = Engine::LoadAsset<MeleeWeaponConfigScriptable>("SabreConfig");
  EXPECT_FALSE(description.RangedWeapon);
  EXPECT_FLOAT_EQ(description.MeleeWeapon.value().Config.Damage, sabre->Config.Damage + 2 * sabre->ExtraDamagePerLevel);
  EXPECT_THAT(description.Abilities,
              testing::ElementsAre(testing::FieldsAre(3, Engine::AssetReference("AbilityShield"))));
}

}  // namespace
