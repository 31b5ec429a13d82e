/*
 * Stages small fights and checks who is hit, how hard and when. Each test spawns fighters at
 * chosen x positions with SpawnFighter, and their brains and weapons then act by themselves while
 * simulated time passes. The outcome is read from health, positions and the scene's objects. The
 * two helpers wait for a bullet or a loss of health and answer false when the time runs out, so a
 * test can also demand that nothing happens.
 */
#include "battle/character/CharactersPool.h"
#include "battle/character/FighterTest.h"
#include "battle/presentation/AimingConeMeshBuilder.h"
#include "battle/weapons/Bullet.h"
#include "battle/weapons/MeleeWeapon.h"
#include "battle/weapons/MetalShield.h"
#include "battle/weapons/Weapon.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace Feature::Gameplay {
namespace {

using namespace Engine;
using enum Configs::CharacterType;

class WeaponsTest : public FighterTest {
 protected:
  bool WaitForABullet(double seconds = 4) {
    // Looks for any bullet in the scene, whoever fired it. One still in flight from earlier
    // answers true at once, so a test that expects silence has to begin with none.
    return WaitUntil([] { return static_cast<bool>(Scene::Current().Find<Bullet>()); }, seconds);
  }
  bool WaitForAHitOn(const Character& fighter, double seconds = 4) {
    // Health is read at the call, so only a loss after it counts and a second call waits for a
    // further hit.
    const float before = HealthOf(fighter);
    return WaitUntil([&] { return HealthOf(fighter) < before; }, seconds);
  }
};

TEST_F(WeaponsTest, ABurstPassesThroughAFriendAndPushesTheEnemyBack) {
  SpawnFighter({.type = Player, .gun = kGun});
  Character& robot = SpawnFighter({.x = 3, .type = AICompanion});
  Character& enemy = SpawnFighter({.x = 7});
  ASSERT_TRUE(WaitForAHitOn(enemy));
  // The first hit ends the wait above; the rest of the burst and the push need this time. A bullet
  // takes 10, so 70 means that three arrived.
  Wait(0.8);
  EXPECT_EQ(HealthOf(enemy), 70);
  EXPECT_EQ(HealthOf(robot), 100);
  EXPECT_GT(enemy.Position().x, 8);
}

TEST_F(WeaponsTest, EvenALongGunHitsAnEnemyAtArmsLength) {
  SpawnFighter({.type = Player, .gun = kGun, .gunTemplate = "WeaponRailgun"});
  EXPECT_TRUE(WaitForAHitOn(SpawnFighter({.x = 0.81f})));
}

TEST_F(WeaponsTest, ThePlayerIsNeverPushedAndABulletOutlivesItsOwner) {
  Character& enemy = SpawnFighter({.gun = kGun});
  Character& player = SpawnFighter({.x = 10, .type = Player});
  ASSERT_TRUE(WaitForABullet());
  // The owner goes as soon as its first bullet exists, so a single hit of 10 is what remains to
  // come: 100 - 10 = 90.
  Destroy(enemy.GetSceneObject());
  Wait(1);
  EXPECT_EQ(HealthOf(player), 90);
  EXPECT_NEAR(player.Position().x, 10, 0.1f);
}

TEST_F(WeaponsTest, AGunHoldsItsFireWithoutAClearShotAndWhileFrozen) {
  Character& player = SpawnFighter({.type = Player, .gun = kGun, .powerKneeling = true});
  // One enemy stands behind the player and the other too far ahead, so neither gives a shot.
  SpawnFighter({.x = -2});
  SpawnFighter({.x = 15});
  EXPECT_FALSE(WaitForABullet());

  const auto wall = Spawn(R"({"layer": "Ground", "position": [4, 0], "BoxCollider2D": {"size": [1, 9]}})");
  Character& enemy = SpawnFighter({.x = 7});
  EXPECT_FALSE(WaitForABullet());

  // Frozen before the wall goes, or the player would have a clear shot in between.
  player.SetIsFrozen(true);
  Destroy(wall);
  EXPECT_FALSE(WaitForABullet());
  player.SetIsFrozen(false);
  // Thawing does not fire at once. No bullet appears for 0.9 s and the hit follows within another
  // 0.6 s.
  EXPECT_FALSE(WaitForABullet(0.9));
  ASSERT_TRUE(WaitForAHitOn(enemy, 0.6));
  EXPECT_EQ(HealthOf(enemy), 80);  // Doubled from the knee.
}

TEST_F(WeaponsTest, OnlyThePlayersSideShootsThroughItsOwnCover) {
  // Both rounds share one scene. The second is set up 50 further on, well beyond the 15 that was
  // out of range above, so the fighters of the first do not join in.
  for (const auto& [shooter, target, x] : {std::tuple{Player, Enemy, 0.0f}, {Enemy, AICompanion, 50.0f}}) {
    const auto cover = Spawn(R"({"layer": "Box", "BoxCollider2D": {"size": [0.5, 6]}})");
    cover->GetTransform().SetPosition({x + 2, 0});
    SpawnFighter({.x = x, .type = shooter, .gun = kGun});
    EXPECT_EQ(WaitForAHitOn(SpawnFighter({.x = x + 7, .type = target})), shooter == Player);
  }
}

TEST_F(WeaponsTest, AMetalShieldTakesTheBulletsFromTheFrontUntilItBreaks) {
  SpawnFighter({.type = Player, .gun = kGun});
  Character& carrier = SpawnFighter({.skin = "SkinShieldCarrier", .x = 8});
  // Turns the carrier towards the shooter on its left, so that the bullets meet the shield.
  Brain(carrier).aim = Vector2::Left();
  SceneObject& shield = carrier.GetComponentInChildren<MetalShield>()->GetSceneObject();
  for (const char* look : {"Cracked", "Broken"})
    EXPECT_TRUE(WaitUntil([&] { return shield.Find(look)->IsActiveSelf(); }, 9));
  ASSERT_TRUE(WaitUntil([&] { return !shield.IsActiveSelf(); }, 9));
  // No frame runs between the shield's end and this check, so full health shows that the shield
  // let nothing through while it stood.
  EXPECT_EQ(HealthOf(carrier), 100);
  EXPECT_TRUE(WaitForAHitOn(carrier));
}

TEST_F(WeaponsTest, ASkinWithoutARigIsRefusedAGunAndNoFighterIsLeftHalfMade) {
  const auto refusal = testing::ThrowsMessage<ContentError>(testing::HasSubstr("its skin has no rig to hold it"));
  EXPECT_THAT([&] { SpawnFighter({.skin = "SkinSwarm", .gun = kGun}); }, refusal);

  // Counted just before the second attempt, so the comparison concerns that spawn alone, whatever
  // is already in the scene.
  const std::size_t fighters = Scene::Current().FindAll<Character>().size();
  const Configs::CharacterDescription armedSwarm{.Skin = AssetReference("SkinSwarm"),
                                                 .Behaviour = AssetReference("PlayerBrain"),
                                                 .RangedWeapon = {{kGun, AssetReference("WeaponPulseRifle")}}};
  EXPECT_THAT([&] { BattleContext().GetCharactersPool()->Spawn(armedSwarm, {}, Enemy, Configs::TeamId::Enemies); },
              refusal);
  EXPECT_EQ(Scene::Current().FindAll<Character>().size(), fighters);
}

// The reach lies between 2 and 3: the enemies at 2 on either side are struck and the one at 3 is
// not.
TEST_F(WeaponsTest, ABladeKeepsStrikingEveryVisibleEnemyInReach) {
  Character& player = SpawnFighter({.type = Player, .blade = kBlade});
  Character& ahead = SpawnFighter({.x = 2});
  Character& behind = SpawnFighter({.x = -2});
  Character& ghost = SpawnFighter({.x = 1});
  Character& far = SpawnFighter({.x = 3});
  ghost.SetIsInvisible(true);

  ASSERT_TRUE(WaitForAHitOn(ahead));
  // One strike hits both sides in the same moment, so the enemy behind has already lost its 30
  // when the one ahead is seen to be hurt.
  EXPECT_EQ(HealthOf(behind), 70);
  // Brackets the delay between strikes: nothing for 0.45 s, then a hit within 0.4 s more, although
  // the aim has turned away from this enemy.
  EXPECT_FALSE(WaitForAHitOn(ahead, 0.45));
  Brain(player).aim = Vector2::Left();
  EXPECT_TRUE(WaitForAHitOn(ahead, 0.4));

  // By now 0.3 s of the delay have passed, less than the 0.45 s shown to be too short, so a hit
  // within 0.05 s can only come from the skipped delay.
  Wait(0.3);
  player.GetMeleeWeapon()->TemporaryDisableActivationDelay();
  EXPECT_TRUE(WaitForAHitOn(ahead, 0.05));
  EXPECT_EQ(HealthOf(ghost), 100);
  EXPECT_EQ(HealthOf(far), 100);
}

TEST_F(WeaponsTest, TheAimingConeHugsTheEdgeOfAnObstacleAndGoesWithItsOwner) {
  Configs::RangedWeaponConfig gun = kGun;
  gun.ShootingAngleSitting = 29;
  Character& fighter = SpawnFighter({.gun = gun});
  Brain(fighter).aim = Vector2::Up();
  Wait(1);
  const auto cone = fighter.GetComponentInChildren<AimingConeMeshVisual>()->GetComponent<MeshRenderer>();
  // One vertex at the tip and seven along the rim.
  EXPECT_EQ(cone->GetMesh()->vertices.size(), 1 + 7);

  // The box is 10 wide around x 5.4, so its left end is at 0.4 and it covers just one side of a
  // cone that points straight up. The edge adds two rim points.
  Spawn(R"({"layer": "Ground", "position": [5.4, 6], "BoxCollider2D": {"size": [10, 0.1]}})");
  RunFrame();
  EXPECT_EQ(cone->GetMesh()->vertices.size(), 1 + 7 + 2);

  // Takes all of the fighter's health. The cone's object is still there to ask, but must no longer
  // be drawn.
  fighter.Health().DealDamage(DamageType::Bullet, 100, nullptr, {});
  RunFrame();
  EXPECT_FALSE(cone->IsActiveAndEnabled());
}

}  // namespace
}  // namespace Feature::Gameplay
