/*
 * Spars the player against special enemies and checks, over simulated time, how they move, shoot,
 * heal, vanish and use abilities. The fixture starts the battle and puts the player at x = 0, so
 * an enemy's x is at first also its distance and side. Tests then move the player, or hurt or
 * freeze a fighter, and poll with WaitUntil where the moment may vary.
 */
#include "battle/SparringTest.h"
#include "battle/abilities/MissilesAbility.h"
#include "battle/behaviours/HealerBehaviour.h"
#include "battle/behaviours/SniperBehaviour.h"
#include "battle/modifiers/CharacterFreeze.h"
#include "battle/weapons/Bullet.h"
#include "battle/weapons/SniperWeaponShooting.h"
#include "battle/weapons/Weapon.h"
#include "engine/physics/Rigidbody2D.h"

namespace Feature::Gameplay {
namespace {

using namespace Engine;

class SpecialEnemies : public SparringTest {
 protected:
  /// The last mission has everyone. The player stands on the floor in the middle.
  SpecialEnemies() {
    Begin({}, "Mission3-5");
    Player()->GetTransform().SetPosition({0, kStandingHeight});
  }

  // With canMove false the enemy stays at x while its brain still aims and gives directions, so
  // the distance changes only when the test moves the player.
  Fighter Arrive(std::string_view skin, float x, bool canMove = true) const {
    Sparring::Description enemy = _battle->Enemy(skin);
    enemy.Config.Movement.CanMove = canMove;
    return _battle->Spawn(enemy, {x, kStandingHeight});
  }

  static void Freeze(const Fighter& fighter, float seconds) {
    fighter->GetComponent<CharacterFreeze>()->Freeze(seconds, 1, 0);
  }
  static bool ShowsLaser(const Fighter& sniper) { return sniper->GetSceneObject().Find("Laser")->IsActiveSelf(); }
};

TEST_F(SpecialEnemies, ASniperRunsFromANearEnemyAndHitsItFromAfarAfterAWarning) {
  const Fighter sniper = Arrive("SkinSniper", 3);
  EXPECT_TRUE(WaitUntil([&] { return sniper->Behaviour().As<SniperBehaviour>()->IsIn<SniperRunAwayState>(); }, 1));
  EXPECT_TRUE(WaitUntil([&] { return ShowsLaser(sniper); }, 10));
  EXPECT_EQ(DamageTo(Player()), 0);
  EXPECT_TRUE(WaitUntil([&] { return DamageTo(Player()) > 0; }, 20));
  EXPECT_GT(Distance(sniper->Position(), Player()->Position()), 7);
}

TEST_F(SpecialEnemies, ASniperWithNoStraightWayOutMakesForASafeSpot) {
  // The player at 23 is to the left of the sniper at 25, so fleeing straight would mean going
  // right. A negative input means it heads past the player instead. From 15 the gap is 10, and it
  // aims.
  Player()->GetTransform().SetPosition({23, kStandingHeight});
  const Fighter sniper = Arrive("SkinSniper", 25, false);
  const auto brain = sniper->Behaviour().As<SniperBehaviour>();
  ASSERT_TRUE(WaitUntil([&] { return brain->IsIn<SniperRunToTheCorner>(); }, 1));
  Wait(0.1);
  EXPECT_LT(brain->InputDirection().x, 0);

  Player()->GetTransform().SetPosition({15, kStandingHeight});
  Wait(0.1);
  EXPECT_TRUE(brain->IsIn<SniperAimingState>());
}

TEST_F(SpecialEnemies, ASnipersAimLagsWhileItAimsAndBeingFrozenOnlyHidesItsLaser) {
  const Fighter sniper = Arrive("SkinSniper", 9, false);
  ASSERT_TRUE(WaitUntil([&] { return ShowsLaser(sniper); }, 5));
  const Vector2 aim = sniper->Behaviour()->AimingDirection();
  // The player jumps from 0 to 14, across the sniper at 9, so the true direction turns by about
  // 180 degrees. Less than 13 after a second shows how slowly the aim follows.
  Player()->GetTransform().SetPosition({14, kStandingHeight});
  Wait(1);
  EXPECT_LT(AngleBetween(aim, sniper->Behaviour()->AimingDirection()), 13);

  // The ice lasts 5 seconds and the bullet must appear within about 1.1, so the shot leaves while
  // the sniper is still frozen.
  Freeze(sniper, 5);
  Wait(0.1);
  EXPECT_FALSE(ShowsLaser(sniper));
  EXPECT_TRUE(WaitUntil([&] { return !All<Bullet>().empty(); }, 1));
  EXPECT_TRUE(sniper->GetWeapon()->IsReloading());
}

TEST_F(SpecialEnemies, AHealerKeepsAwayAndHealsTwoAtATimeUntilItIsFrozenOrDead) {
  const std::array patients{Dummy(-4), Dummy(-6), Dummy(-8)};
  const Fighter healer = Arrive("SkinHealer", 3);
  // Gives one mark per patient, + if its damage fell within half a second. Each is hurt first,
  // because one in full health would have nothing to heal and would look skipped.
  const auto whoHeals = [&] {
    std::vector<float> before;
    for (const Fighter& patient : patients) {
      Hurt(patient, 500);
      before.push_back(DamageTo(patient));
    }
    Wait(0.5);
    std::string marks;
    for (size_t i = 0; i < patients.size(); ++i) marks += DamageTo(patients[i]) < before[i] ? '+' : '-';
    return marks;
  };
  EXPECT_EQ(whoHeals(), "++-");
  EXPECT_TRUE(WaitUntil([&] { return Distance(healer->Position(), Player()->Position()) > 7; }, 10));

  // whoHeals ends about 0.6 seconds into a freeze of 1, and the further second lets the healer
  // thaw.
  Freeze(healer, 1);
  Wait(0.1);
  EXPECT_EQ(whoHeals(), "---");
  Wait(1);
  Kill(patients[0]);
  Wait(0.6);
  EXPECT_EQ(whoHeals(), "-++");
  EXPECT_EQ(healer->Behaviour().As<HealerBehaviour>()->HealingRays().size(), 2u);

  Kill(healer);
  Wait(0.1);
  EXPECT_EQ(whoHeals(), "---");
  EXPECT_EQ(DamageTo(Player()), 0);
}

TEST_F(SpecialEnemies, AGhostVanishesInTurnsAndComesBackHarmlessAndFrail) {
  const Fighter ghost = Arrive("SkinGhost", 6, false);
  Wait(4.2);
  EXPECT_TRUE(ghost->IsInvisible());
  EXPECT_FALSE(Player()->Behaviour()->FindNearestEnemy(20).character);

  ASSERT_TRUE(WaitUntil([&] { return !ghost->IsInvisible(); }, 2.5));
  EXPECT_TRUE(ghost->GetWeapon()->IsDisabled());
  // Just after its return a hit of 10 costs the ghost 15. The later one costs a plain 10, for 25
  // in all.
  Hurt(ghost, 10);
  EXPECT_NEAR(DamageTo(ghost), 15, 0.1f);
  Wait(1.6);
  EXPECT_FALSE(ghost->GetWeapon()->IsDisabled());
  Hurt(ghost, 10);
  EXPECT_NEAR(DamageTo(ghost), 25, 0.1f);

  ASSERT_TRUE(WaitUntil([&] { return ghost->IsInvisible(); }, 3));
  Freeze(ghost, 1);
  Wait(0.1);
  EXPECT_FALSE(ghost->IsInvisible());
}

TEST_F(SpecialEnemies, EveryWalkerCanTakeOffFromTheFloor) {
  // The static body stays hanging at height 15, so a walker stripped of its gun and abilities has
  // to leave the floor to get near it.
  Player()->Body()->SetBodyType(BodyType::Static);
  Player()->GetTransform().SetPosition({13, 15});
  for (const char* skin : {"SkinGunner", "SkinGhost", "SkinBoss"}) {
    Sparring::Description walker = _battle->Enemy(skin);
    walker.RangedWeapon.reset();
    walker.Abilities.clear();
    const Fighter robot = _battle->Spawn(walker, {9, kStandingHeight});
    Freeze(robot, 1);  // Until it has settled.
    EXPECT_TRUE(WaitUntil([&] { return robot->Position().y > 5; }, 10)) << skin;
    Destroy(robot->GetSceneObject());
  }
}

TEST_F(SpecialEnemies, ASwarmRobotFacesWhereItFlies) {
  for (const float x : {-9.0f, 9.0f}) {
    const Fighter robot = Arrive("SkinSwarm", x);
    Wait(0.5);
    const Transform& picture = robot->GetSceneObject().Find("Visual")->GetTransform();
    // The player is at 0, so a robot at 9 flies left and needs a negative scale: the product is
    // below zero on both sides. The limit on the tilt rules out facing left by turning upside
    // down.
    EXPECT_LT(picture.LocalScale().x * x, 0);
    EXPECT_LE(std::abs(picture.LocalRotation()), 40);
  }
}

TEST_F(SpecialEnemies, TheBossUsesAllItsAbilities) {
  Player()->Body()->SetBodyType(BodyType::Static);
  const Fighter boss = Arrive("SkinBoss", 7, false);
  EXPECT_TRUE(WaitUntil([&] { return Player()->IsFrozen(); }, 60));
  EXPECT_TRUE(WaitUntil([&] { return !All<Missile>().empty(); }, 30));
  Hurt(boss, 400);
  EXPECT_TRUE(WaitUntil([&] { return boss->Health().IsProtectedByShield(); }, 30));
}

}  // namespace
}  // namespace Feature::Gameplay
