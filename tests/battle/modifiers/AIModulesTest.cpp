/*
 * Gives the companion one power at a time and measures what it does to dummies placed at known
 * distances. The companion is pinned in place, so damage and targets depend only on where the
 * dummies stand and who strikes them. Results are read as the damage a fighter has taken so far or
 * as its boosters.
 */
#include "battle/SparringTest.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "battle/modifiers/ScrapRecyclerAIModule.h"
#include "battle/waves/CapsulesSpawner.h"
#include "engine/physics/Rigidbody2D.h"

namespace Feature::Gameplay {
namespace {

using namespace Engine;

class AIModules : public SparringTest {
 protected:
  /// The companion stays where it is put, at -3.
  void Slot(const std::string& key) {
    // The power and the ban on moving go into the payload before the battle begins. The companion
    // appears some time later, hence the wait before it is placed.
    Begin([&](Sparring::Payload& payload) {
      payload.CompanionDescription->AIModules = {Power(key)};
      payload.CompanionDescription->Config.Movement.CanMove = false;
    });
    WaitUntil([&] { return static_cast<bool>(Companion()); });
    Companion()->GetTransform().SetPosition({-3, kStandingHeight});
    Wait(0.5);
  }
};

TEST_F(AIModules, OnlyTheRobotsKillsExplodeAndTheyHurtOnlyItsEnemies) {
  Slot("ModuleEnemyExploder");
  const Fighter bystander = Dummy(4);
  // Both victims stand 2 units from the bystander, at 6 here and at 2 below, so the killer is what
  // makes the difference.
  Kill(Dummy(6), Player());
  Wait(2);
  EXPECT_EQ(DamageTo(bystander), 0);

  Kill(Dummy(2), Companion());
  Wait(2);
  EXPECT_NEAR(DamageTo(bystander), 40, 0.1f);
  EXPECT_EQ(DamageTo(Player()), 0);
}

TEST_F(AIModules, TheHijackerWinsOverOneCapsule) {
  Slot("ModuleHijacker");
  _battle->Context().GetCapsulesSpawner()->SetEnabled(true);
  const auto& friends = _battle->Context().GetCharactersPool()->PlayersCharacters();
  // The player and the companion are two already, so a third member has to be a fighter won over.
  EXPECT_TRUE(WaitUntil([&] { return friends.size() > 2; }, 10));
}

TEST_F(AIModules, TheJunkBallGrowsWithKillsUpToItsLimitAndGoesWithTheRobot) {
  Slot("ModuleScrapRecycler");
  const auto ball = [&] { return Companion()->GetComponentInChildren<OrbitingJunkBall>(); };
  EXPECT_FALSE(ball());
  // Seven kills are more than the ball can use: the damage below shows four steps of growth, 14 *
  // 1.3^4, or about 39.99.
  for (int kills = 0; kills < 7; ++kills) Kill(Dummy(5.0f + static_cast<float>(kills)), Companion());
  ASSERT_TRUE(ball());
  EXPECT_FLOAT_EQ(ball()->GetTransform().LocalScale().x, 1.8f);

  Wait(5);
  const Fighter enemy = Dummy(-5.3f);
  // The wait ends at the first damage, so just one hit of the ball is measured.
  ASSERT_TRUE(WaitUntil([&] { return DamageTo(enemy) > 0; }, 2));
  EXPECT_NEAR(DamageTo(enemy), 14 * std::pow(1.3f, 4), 0.1f);
  EXPECT_EQ(DamageTo(Player()), 0);

  Kill(Companion());
  Wait(0.1);
  EXPECT_FALSE(ball());
}

TEST_F(AIModules, TheTagFollowsTheRobotsTarget) {
  Slot("ModuleTacticalTagger");
  const Fighter first = Dummy(6);
  Wait(2);
  Hurt(first, 100, Player());
  EXPECT_NEAR(DamageTo(first), 125, 0.1f);

  // At -6 it is 3 units from the companion, against 9 for the first dummy, so the target changes
  // and the tag must leave the old one.
  const Fighter nearer = Dummy(-6);
  Wait(2);
  EXPECT_EQ(first->Boosters().SpeedMultiplier(), 1);
  EXPECT_LT(nearer->Boosters().SpeedMultiplier(), 1);
  Kill(Companion());
  Wait(0.1);
  EXPECT_EQ(nearer->Boosters().SpeedMultiplier(), 1);
}

TEST_F(AIModules, AChargeIsSpentOnOneHit) {
  Slot("ModuleWeaponCharger");
  const Fighter enemy = Dummy(6);
  Wait(2);
  for (int hits = 0; hits < 2; ++hits)
    enemy->Health().DealDamage(DamageType::Bullet, 10, Companion(), Vector2::Right());
  // The first hit is worth four times its 10, the second only 10. No time passes between them in
  // which to charge again.
  EXPECT_NEAR(DamageTo(enemy), 40 + 10, 0.1f);
}

}  // namespace
}  // namespace Feature::Gameplay
