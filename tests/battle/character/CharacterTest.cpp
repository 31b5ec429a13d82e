/*
 * Steers, hits and freezes fighters and checks the movement, health, damage and team lists that
 * result. SpawnFighter places a fighter on the floor, its brain or its health sets something off,
 * and Wait lets the simulation run before the outcome is compared. Input given to a brain holds
 * until it is changed, so the order of inputs and waits matters.
 */
#include "battle/character/CharacterHealing.h"
#include "battle/character/CharacterKickback.h"
#include "battle/character/CharactersPool.h"
#include "battle/character/FighterTest.h"
#include "battle/flow/OnCharacterKilled.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "battle/modifiers/WeaponChargerAIModule.h"
#include "battle/weapons/Weapon.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Feature::Gameplay {
namespace {

using namespace Engine;
using enum Configs::CharacterType;

TEST_F(FighterTest, EverySkinStandsStillOnItsFeet) {
  float x = 0;
  for (const char* skin : {"SkinHumanPilot", "SkinHumanVanguard", "SkinRobotScout", "SkinRobotTitan", "SkinGunner",
                           "SkinBrawler", "SkinShieldCarrier", "SkinSniper", "SkinHealer", "SkinGhost", "SkinBoss"}) {
    SCOPED_TRACE(skin);
    Character& fighter = SpawnFighter({.skin = skin, .x = x += 4, .gun = kGun});
    Wait(1.5);
    EXPECT_TRUE(fighter.IsSitting());
    const Vector2 position = fighter.Position();
    // The two limits catch different things: the first a jerk between neighbouring frames, the
    // second a slow slide. A slide of 0.001 a frame would pass the first, yet it adds up to 0.06
    // over 60 frames and fails the second.
    for (int frame = 0; frame < 60; ++frame) {
      const Vector2 head = Limb(fighter, "Head").GetTransform().Position();
      RunFrame();
      ASSERT_LT(Distance(Limb(fighter, "Head").GetTransform().Position(), head), 0.004f);
    }
    EXPECT_LT(Distance(fighter.Position(), position), 0.01f);
  }
}

TEST_F(FighterTest, AFighterWalksWithSwingingLegsThenFliesHoversAndFalls) {
  Character& fighter = SpawnFighter({.type = Player});
  Brain(fighter).input = Vector2::Left();
  Wait(1);
  EXPECT_NEAR(fighter.Body()->Velocity().x, -11, 1);
  EXPECT_TRUE(fighter.LooksLeft());
  EXPECT_GT(Limb(fighter, "Torso").GetTransform().Rotation(), 5);  // Leaning into the run.
  std::vector<float> stride;
  for (int frame = 0; frame < 40; ++frame, RunFrame())
    stride.push_back(Limb(fighter, "Thigh").GetTransform().Rotation());
  EXPECT_GT(std::ranges::max(stride) - std::ranges::min(stride), 50);

  Brain(fighter).input = Vector2::Up();
  Wait(1);
  // Sideways input alone has to keep the height gained. Flying lasts as long as there is some
  // input, and the empty one below lets the fighter fall.
  Brain(fighter).input = Vector2::Right();
  Wait(0.6);
  const float height = fighter.Position().y;
  EXPECT_GT(height, 8);
  Wait(1);
  EXPECT_NEAR(fighter.Position().y, height, 0.1f);
  EXPECT_FALSE(fighter.IsSitting());

  Brain(fighter).input = {};
  Wait(3);
  EXPECT_TRUE(fighter.IsSitting());
  EXPECT_NEAR(fighter.Position().y, kStandingHeight, 0.05f);
}

TEST_F(FighterTest, TheBarrelFollowsTheAimAllTheWayRound) {
  Character& fighter = SpawnFighter({.gun = kGun});
  // Steps of 50 do not repeat on the second turn, which meets 360 where the first met 10.
  // DeltaAngle keeps the head's angle within half a turn either way, so it can be compared with
  // the limit.
  for (float angle = 10; angle < 730; angle += 50) {
    Brain(fighter).aim = Vector2::FromAngle(angle);
    Wait(0.7);
    EXPECT_LT(AngleBetween(fighter.GetWeapon()->Direction(), Brain(fighter).aim), 2.5f) << angle;
    EXPECT_LE(std::abs(Math::DeltaAngle(0, Limb(fighter, "Head/Sprite").GetTransform().Rotation())), 28.1f);
  }
}

TEST_F(FighterTest, KickbackSlidesAFighterButHardlyAFrozenOne) {
  Character& fighter = SpawnFighter();
  Wait(1);
  fighter.GetCharacterKickback()->Kickback({5000, 0});
  Wait(2);
  EXPECT_NEAR(fighter.Position().x, 1.7f, 0.3f);

  fighter.SetIsFrozen(true);
  fighter.GetCharacterKickback()->Kickback({5000, 0});
  Wait(0.1);
  EXPECT_NEAR(fighter.Body()->Velocity().x, 0.28f, 0.05f);
}

TEST_F(FighterTest, AFighterDiesOnceAtExactlyNoHealthAndComesToRestOnTheFloor) {
  for (const float side : {1.0f, -1.0f}) {
    Character& fighter = SpawnFighter({.x = side * 20});
    Brain(fighter).aim = {side, 0};
    Wait(1);
    int deaths = 0;
    // The handler adds 1 only if the victim already counts as dead when the event comes. It holds
    // a reference to a local, hence the Unsubscribe within the same round.
    const auto subscription = BattleContext().EventBus().Subscribe<GameplayEvents::OnCharacterKilled>(
        &fighter, [&](GameplayEvents::OnCharacterKilled killed) { deaths += killed.Target->IsDead(); });
    // Two hits of 50 bring 100 to exactly 0, and the third strikes a body that is already dead and
    // must not be announced again. They come from the side it faces, so it falls back toward the
    // middle, from 20 to under 18.
    for (int hit = 0; hit < 3; ++hit) fighter.Health().DealDamage(DamageType::Bullet, 50, nullptr, {-side, 0});
    subscription->Unsubscribe();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(HealthOf(fighter), 0);

    // Knees bend backward, whichever way the fighter looked.
    EXPECT_EQ(Limb(fighter, "Shin").GetComponent<HingeJoint2D>()->Limits(),
              (side > 0 ? AngleLimits{-120, 5} : AngleLimits{-5, 120}));
    Wait(4);
    Rigidbody2D& head = *Limb(fighter, "Head").GetComponent<Rigidbody2D>();
    EXPECT_GT(head.Position().y, 0);
    EXPECT_LT(head.Position().y, 0.7f);
    EXPECT_LT(head.Velocity().Length(), 0.2f);
    EXPECT_LT(fighter.Position().x * side, 18);
  }
}

TEST_F(FighterTest, OnlyEnemiesComeApartAndOnlyByAnEdgeOrACriticalHit) {
  // Each blow of 100 is deadly. A cut shows as a switched-off hinge, a lost head as an inactive
  // object. A critical blade takes the head and cuts no hinge, and ice keeps the body whole even
  // then.
  const struct {
    Configs::CharacterType victim;
    DamageType type;
    bool isCritical, isFrozen;
    int cuts;
    bool keepsHead;
  } cases[] = {
      {Enemy, DamageType::Blade, false, false, 1, true},       {Enemy, DamageType::Disk, false, false, 1, true},
      {Enemy, DamageType::Hit, false, false, 0, true},         {Enemy, DamageType::Blade, true, false, 0, false},
      {Enemy, DamageType::Blade, true, true, 0, true},         {AICompanion, DamageType::Blade, false, false, 0, true},
      {AICompanion, DamageType::Bullet, true, false, 0, true},
  };
  for (const auto& [victim, type, isCritical, isFrozen, cuts, keepsHead] : cases) {
    Character& fighter = SpawnFighter({.type = victim});
    fighter.SetIsFrozen(isFrozen);
    fighter.Health().DealDamage(type, 100, nullptr, Vector2::Right(),
                                isCritical ? DamageModifierFlags::Critical : DamageModifierFlags::None);
    const auto hinges = fighter.GetComponentsInChildren<HingeJoint2D>();
    EXPECT_EQ(std::ranges::count_if(hinges, [](const auto& hinge) { return !hinge->IsEnabled(); }), cuts);
    EXPECT_EQ(Limb(fighter, "Head").IsActiveSelf(), keepsHead);
    // Death switches off the fighter's own collider, except when it dies frozen.
    EXPECT_EQ(fighter.GetComponent<Collider2D>()->IsEnabled(), isFrozen);
    Wait(0.5);
  }
}

TEST_F(FighterTest, TheGunIsOutlinedBehindTheWholeBodyAndFlashesWithIt) {
  Character& fighter = SpawnFighter({.gun = kGun});
  RunFrame();
  SpriteRenderer& gun = *fighter.GetWeapon()->Visual();
  const int outlineOrder = gun.GetSceneObject().Find("Picture_outline")->GetComponent<SpriteRenderer>()->SortingOrder();
  EXPECT_LT(outlineOrder, Limb(fighter, "FarArm/Sprite").GetComponent<SpriteRenderer>()->SortingOrder());

  for (int hit = 0; hit < 2; ++hit) {
    fighter.Health().DealDamage(DamageType::Bullet, 1, nullptr, {});
    RunFrames(4);
    EXPECT_TRUE(gun.GetMaterial());
  }
  Wait(0.1);
  EXPECT_FALSE(gun.GetMaterial());
}

TEST_F(FighterTest, HealthReturnsAfterARestOrFromAHealerButNotByItselfInIce) {
  Character& fighter = SpawnFighter();
  // 100 less 60 is 40. Of the 3 seconds, 2 are the rest and 1 restores 10, which makes 50.
  fighter.Health().DealDamage(DamageType::Bullet, 60, nullptr, {});
  Wait(3);
  EXPECT_NEAR(HealthOf(fighter), 50, 0.5f);

  fighter.SetIsFrozen(true);
  const auto healer = Spawn("{}");
  // Starting twice from one healer must not double the rate: a second at 5 gives 55, not 60. The 3
  // seconds after the healer is gone add nothing, as a frozen fighter does not recover by itself.
  for (int twice = 0; twice < 2; ++twice) fighter.Health().Healing()->StartHealing(*healer, 5);
  Wait(1);
  Destroy(healer);
  Wait(3);
  EXPECT_NEAR(HealthOf(fighter), 55, 0.7f);

  fighter.SetIsFrozen(false);
  // The missing 45 take 4.5 seconds, so 8 are enough even after a fresh rest of 2, and health
  // stops at 100.
  Wait(8);
  EXPECT_EQ(HealthOf(fighter), 100);
}

TEST_F(FighterTest, TheCompanionsBonusesAddUpOnBulletsAndStrikesButNotOnBlasts) {
  Character& player = SpawnFighter({.x = -20, .type = Player});
  Character& robot = SpawnFighter({.x = -10, .type = AICompanion});
  Character& boss = SpawnFighter({.blade = kBlade});
  boss.SetIsBoss(true);
  boss.Boosters().SetTacticalTaggerDamageTakenMultiplier(0.1f);
  boss.Boosters().SetGhostDamageTakenMultiplier(2);
  robot.Boosters().ExtraBossDamage = 0.2f;
  robot.Boosters().ExtraLeftAloneDamage = 0.4f;
  robot.Boosters().ExtraFirstShotDamage = 7;
  robot.Boosters().LeftAloneReceivedDamage = 0.5f;
  const auto taken = [&](DamageType type) { return boss.Boosters().ApplyDamageTakenModifiers(100, robot, type); };

  // The shares add up before anything multiplies: 100 * (1 + 0.2 for a boss + 0.1 from the tagger)
  // = 130. Then the boss's own blade halves a blade hit, and the ghost's factor doubles the
  // result.
  EXPECT_FLOAT_EQ(taken(DamageType::Blade), 130 * 0.5f * 2);
  // The first bullet adds a flat 7, once. The blade hit before it did not use it up.
  EXPECT_FLOAT_EQ(taken(DamageType::Bullet), 137 * 2);
  EXPECT_FLOAT_EQ(taken(DamageType::Bullet), 130 * 2);
  EXPECT_FLOAT_EQ(robot.Boosters().ApplyDamageTakenModifiers(100, boss, DamageType::Bullet), 100);

  // With the player dead the robot is left alone, which brings in its extra 0.4 and halves what it
  // takes.
  player.Health().DealDamage(DamageType::Bullet, 100, nullptr, {});
  Spawn(R"({"WeaponChargerAIModule": {"_chargingTime": 0.5, "_extraDamageMultiplier": 1}})", robot)
      ->GetComponent<AIModule>()
      ->Init(robot, 1);
  // The charger needs 0.5 seconds. A blast then gets just the tagger's 0.1 and leaves the charge
  // unspent. The next bullet takes 1 + 0.2 + 0.1 + 0.4 + 1 = 2.7, and the one after it, without
  // the charge, 1.7.
  Wait(1);
  EXPECT_FLOAT_EQ(taken(DamageType::Explosion), 110 * 2);
  EXPECT_FLOAT_EQ(taken(DamageType::Bullet), 270 * 2);
  EXPECT_FLOAT_EQ(taken(DamageType::Bullet), 170 * 2);
  EXPECT_FLOAT_EQ(robot.Boosters().ApplyDamageTakenModifiers(100, boss, DamageType::Disk), 50);
}

TEST_F(FighterTest, OpponentsAreTheOtherTeamsInTheOrderTheyCameUntilTheyAreGone) {
  const auto listed = [](CharacterRange range) {
    std::vector<const Character*> fighters;
    for (const Character& fighter : range) fighters.push_back(&fighter);
    return fighters;
  };
  Character& enemy = SpawnFighter({.x = -10});
  Character& friendly = SpawnFighter({.x = -5, .type = AICompanion});
  Character& secondEnemy = SpawnFighter({.x = 5});
  Character& secondFriend = SpawnFighter({.x = 10, .type = AICompanion});
  const CharactersPool& pool = *BattleContext().GetCharactersPool();
  using Team = Configs::TeamId;
  EXPECT_THAT(listed(pool.Opponents(Team::Player)), testing::ElementsAre(&enemy, &secondEnemy));
  EXPECT_THAT(listed(pool.Opponents(Team::Enemies)), testing::ElementsAre(&friendly, &secondFriend));
  EXPECT_THAT(listed(pool.Opponents(Team::None)), testing::ElementsAre(&enemy, &friendly, &secondEnemy, &secondFriend));

  // A killed fighter stays listed and drops out only of the alive ones, while a destroyed one
  // leaves both lists. The reference to the destroyed one must not be used from here on.
  enemy.Health().DealDamage(DamageType::Bullet, 1000, nullptr, {1, 0});
  Destroy(friendly.GetSceneObject());
  Wait(0.1);
  EXPECT_THAT(listed(pool.Opponents(Team::Player)), testing::ElementsAre(&enemy, &secondEnemy));
  EXPECT_THAT(listed(pool.AliveOpponents(Team::Player)), testing::ElementsAre(&secondEnemy));
  EXPECT_THAT(listed(pool.AliveOpponents(Team::Enemies)), testing::ElementsAre(&secondFriend));
}

}  // namespace
}  // namespace Feature::Gameplay
