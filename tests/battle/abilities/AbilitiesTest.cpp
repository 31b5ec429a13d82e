/*
 * Uses abilities in real battles and checks what they do to positions, damage and live objects as
 * simulated time passes. GivePlayer or GiveCompanion begins a battle and waits until the ability
 * is ready; Use or Tap then triggers the player's, while IsUsedWithin watches for a robot to use
 * its own. These helpers share _ability, which WaitUntilReady sets, so that call has to come
 * before them, and again before a repeated use.
 */
#include "battle/SparringTest.h"
#include "battle/abilities/DashAbility.h"
#include "battle/abilities/DiskAbility.h"
#include "battle/abilities/GrenadeAbility.h"
#include "battle/abilities/MissilesAbility.h"
#include "battle/abilities/ShieldAbility.h"
#include "battle/level/Level.h"
#include "battle/modifiers/CharacterFreeze.h"
#include "battle/waves/CapsulesSpawner.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/Rect.h"
#include "engine/physics/Rigidbody2D.h"
#include "playtest/Battle.h"

namespace Feature::Gameplay {
namespace {

using namespace Engine;
using testing::IsEmpty, testing::SizeIs;

// The call needs a cooldown variable, but the tests only care about the yes or no, so its value is
// dropped.
bool IsReady(const Ref<CharacterAbilityBase>& ability) {
  float cooldown = 0;
  return ability->IsReady(cooldown);
}

class Abilities : public SparringTest {
 protected:
  /// Leaves the ability ready.
  void GivePlayer(const std::string& key, int level = 1) {
    Begin([&](Sparring::Payload& payload) { payload.MainCharacterDescription->Abilities = {Power(key, level)}; });
    WaitUntilReady(Player());
  }

  // The power also keeps the companion in the battle, because Begin drops one that has neither
  // abilities nor modules.
  void GiveCompanion(const std::string& key, std::string_view mission = "Mission2-3") {
    Begin([&](Sparring::Payload& payload) { payload.CompanionDescription->Abilities = {Power(key)}; }, mission);
    WaitUntilReady(Companion());
  }

  // Watches the first ability found under the fighter, so it suits fighters that carry one. A
  // failed ASSERT returns from this helper only; the calling test still runs on.
  void WaitUntilReady(const Fighter& fighter) {
    _ability = fighter->GetComponentInChildren<CharacterAbilityBase>();
    ASSERT_TRUE(WaitUntil([&] { return IsReady(_ability); }, 20));
  }

  /// After time to take aim.
  void Use() {
    Wait(1);
    Tap();
  }

  void Tap() {
    Playtest::Run("tap Ability1");
    // Loss of readiness is the sign that the tap really triggered the ability.
    ASSERT_FALSE(IsReady(_ability));
  }

  // Needs a ready ability on entry: one still cooling down would count as used at once.
  bool IsUsedWithin(double seconds) {
    return WaitUntil([&] { return !IsReady(_ability); }, seconds);
  }

  Ref<CharacterAbilityBase> _ability;
};

TEST_F(Abilities, ADashWithTheStickAtRestGoesAlongTheAimToAFreeNode) {
  GivePlayer("AbilityDash");
  Dummy(-10);
  Use();
  Wait(1);
  // The enemy at -10 turns the aim to the left, so the dash has to end near -7.5, short of the
  // enemy, with the head back at the body and no trail left.
  EXPECT_NEAR(Player()->Position().x, -7.5f, 0.3f);
  EXPECT_LT(Distance(Player()->GetSceneObject().Find("Rig/Head")->GetTransform().Position(), Player()->Position()), 1);
  EXPECT_FALSE(Player()->GetComponentInChildren<DashTrail>());
}

TEST_F(Abilities, AGrenadeExplodesOnAnEnemyAndItsShardsShareTheLevelsDamage) {
  GivePlayer("AbilityGrenade", 3);
  const Fighter enemy = Dummy(5);
  Use();
  ASSERT_TRUE(WaitUntil([&] { return DamageTo(enemy) > 0; }, 0.7));
  Wait(2);
  // At level 3 the direct hit takes 45 and each shard 45 * 8 / 35, about 10.29. Removing the first
  // and dividing by the second gives the number of shard hits, which has to be whole and at least
  // one: a total of 65.57 means two.
  const float shards = (DamageTo(enemy) - 45) / (45 * 8 / 35.0f);
  EXPECT_NEAR(shards, std::round(shards), 0.01f);
  EXPECT_GE(shards, 0.99f);
  EXPECT_EQ(DamageTo(Player()), 0);
}

TEST_F(Abilities, AGrenadeThatMissesBurstsOnceIntoShardsThatFlyUp) {
  GivePlayer("AbilityGrenade");
  Use();
  // Shards are Grenade objects too, so a count of four is reached only once the burst has
  // happened. That they are all gone later shows that shards do not burst into more shards.
  ASSERT_TRUE(WaitUntil([&] { return All<Grenade>().size() == 4; }, 1.5));
  Wait(0.1);
  for (const auto& shard : All<Grenade>()) EXPECT_GT(shard->Body().Velocity().y, 0);
  Wait(1.2);
  EXPECT_THAT(All<Grenade>(), IsEmpty());
}

TEST_F(Abilities, AGrenadeWhoseFuseEndsOnlyBurstingLeavesTheHarmToItsShards) {
  Begin();
  // About 2.5 from the grenade, which starts 2 above the player. That is well inside the explosion
  // radius of 4, so distance cannot be why the burst itself does no damage.
  const Fighter enemy = Dummy(Player()->Position().x + 1.5f);
  const GrenadeConfig config{.Lifetime = 0.1f,
                             .Damage = 35,
                             .ExplosionRadius = 4,
                             .ShardsAmount = 3,
                             .ShardThrowForce = 650,
                             .ShardsSpreadAngle = 80,
                             .ShardExplosionRadius = 10,
                             .ShardDamage = 8,
                             .ShardLifetimeMin = 0.5f,
                             .ShardLifetimeMax = 0.5f};
  Instantiate(LoadAsset<ObjectTemplate>("Grenade")->GetComponent<Grenade>(), Player()->Position() + Vector2{0, 2}, 0.0f)
      ->Init(config, *Player(), 0, false);
  // The fuse ends at 0.1 seconds and the shards live 0.5 more, until about 0.6. The check at 0.3
  // therefore sees three live shards and no harm yet, and the one at 0.8 sees none and 3 * 8 = 24
  // damage.
  Wait(0.3);
  EXPECT_THAT(All<Grenade>(), SizeIs(3));
  EXPECT_EQ(DamageTo(enemy), 0);
  Wait(0.5);
  EXPECT_THAT(All<Grenade>(), IsEmpty());
  EXPECT_NEAR(DamageTo(enemy), 3 * 8, 0.1f);
}

TEST_F(Abilities, MissilesGoToTheVisibleEnemiesInTurnAndEndOnWalls) {
  GivePlayer("AbilityMissile");
  const Fighter near = Dummy(6);
  const Fighter far = Dummy(-9);
  const Fighter behindPillar = Dummy(16);
  const Fighter unseen = Dummy(-15);
  // A static body is not pushed by hits, so this enemy stays in the line of fire to the one behind
  // the pillar.
  near->Body()->SetBodyType(BodyType::Static);
  unseen->SetIsInvisible(true);
  Use();
  // Four missiles share three visible targets in turn, so the fourth goes back to the nearest.
  // With the blocked third one, that makes 3 * 18 = 54 for the nearest and 18 for the far one.
  Wait(3);
  // The third missile is for the enemy behind the pillar, but the nearest one stands in its way.
  EXPECT_NEAR(DamageTo(near), 3 * 18, 0.1f);
  EXPECT_NEAR(DamageTo(far), 18, 0.1f);

  Destroy(near->GetSceneObject());
  Destroy(far->GetSceneObject());
  // With both open targets gone, the visible enemy left is behind the pillar, so the second volley
  // has to end on walls and hurt nobody.
  WaitUntilReady(Player());
  Use();
  Wait(1.9);
  EXPECT_THAT(All<Missile>(), IsEmpty());
  EXPECT_EQ(DamageTo(behindPillar) + DamageTo(unseen) + DamageTo(Player()), 0);
}

TEST_F(Abilities, AShieldProtectsItsOwnTeamInsideItForTheLevelsDuration) {
  GivePlayer("AbilityShield", 6);
  const Fighter enemy = Dummy(2);
  Use();
  // The two rounds of damage bracket the shield's duration at level 6: it still holds 3.7 seconds
  // after the tap and is gone by 4.2. The enemy is hurt in the first round, since the shield does
  // not cover its team.
  Wait(3.7);
  Hurt(Player(), 10);
  Hurt(enemy, 10);
  EXPECT_EQ(DamageTo(Player()), 0);
  EXPECT_GT(DamageTo(enemy), 0);

  Wait(0.5);
  Hurt(Player(), 10);
  EXPECT_GT(DamageTo(Player()), 0);
  EXPECT_FALSE(_battle->Context().GetObjectTracker().Exists<ShieldAbility>());
}

TEST_F(Abilities, AFreezeTakesTheEnemiesInItsRadiusForAWhile) {
  GivePlayer("AbilityFreeze");
  const Fighter near = Dummy(-4);
  const Fighter far = Dummy(8);
  Use();
  // The freeze has to last past 2.5 seconds and end by 3.2. The near enemy cannot walk, so getting
  // from -4 to beyond -4.5 means that it was pushed away from the player.
  Wait(2.5);
  EXPECT_TRUE(near->IsFrozen());
  EXPECT_LT(near->Position().x, -4.5f);
  EXPECT_FALSE(far->IsFrozen() || Player()->IsFrozen());
  Wait(0.7);
  EXPECT_FALSE(near->IsFrozen());
}

TEST_F(Abilities, ADiskCutsTheSameOnEveryThrowKeepsItsSpeedAndExplodesInTheEnd) {
  GivePlayer("AbilityRicochetDisc", 3);
  // The second throw meets a fresh enemy and has to deal the same 38, so nothing left over from
  // the first may change the damage.
  for (int throws = 0; throws < 2; ++throws) {
    const Fighter enemy = Dummy(Player()->Position().x + 6);
    Use();
    ASSERT_TRUE(WaitUntil([&] { return DamageTo(enemy) > 0; }, 1));
    Wait(0.9);
    EXPECT_NEAR(DamageTo(enemy), 38, 0.1f);
    ASSERT_THAT(All<RicochetProjectile>(), SizeIs(1));
    const Vector2 velocity = All<RicochetProjectile>().front()->Body().Velocity();
    // The throw went right, towards the enemy, so a negative x means that the disc has bounced and
    // is flying back, still at a speed of about 18.
    EXPECT_NEAR(velocity.x, -18, 0.5f);

    Destroy(enemy->GetSceneObject());
    // The disc has to be gone by the time the ability is ready again; otherwise the next round
    // would count two.
    WaitUntilReady(Player());
    EXPECT_THAT(All<RicochetProjectile>(), IsEmpty());
  }
}

class RobotAbilities : public Abilities, public testing::WithParamInterface<const char*> {};

TEST_P(RobotAbilities, AreSavedForACrowdAndNeverUsedWhileFrozen) {
  GiveCompanion(GetParam());
  // Leaves the companion at 40% health with no enemy around, which still must not make it spend
  // the ability.
  Hurt(Companion(), 0.6f * kPlentyOfHealth);
  EXPECT_FALSE(IsUsedWithin(5));

  // The crowd arrives while the robot is frozen, so for 2.9 seconds the freeze is what holds the
  // ability back. Once it ends, the same crowd has to draw the ability out within 3 seconds.
  Companion()->GetComponent<CharacterFreeze>()->Freeze(3, 1, 0);
  for (const float x : {3.0f, 4.0f, 5.0f, 6.0f}) Dummy(Companion()->Position().x + x);
  EXPECT_FALSE(IsUsedWithin(2.9));
  EXPECT_TRUE(IsUsedWithin(3));
}

INSTANTIATE_TEST_SUITE_P(Logics, RobotAbilities,
                         testing::Values("AbilityGrenade", "AbilityMissile", "AbilityShield", "AbilityFreeze"));

TEST_F(Abilities, ARobotShieldsForAHurtPlayerBesideItButNotWhileAllAreWell) {
  GiveCompanion("AbilityShield");
  for (const float x : {3.0f, 4.0f}) Dummy(x);
  // A static body keeps the companion where the next line puts it, 2 to the left of the player,
  // for the whole wait. Only the player's health then changes between the two checks.
  Companion()->Body()->SetBodyType(BodyType::Static);
  Companion()->GetTransform().SetPosition(Player()->Position() + Vector2{-2, 0});
  EXPECT_FALSE(IsUsedWithin(5));
  Hurt(Player(), 0.95f * kPlentyOfHealth);
  EXPECT_TRUE(IsUsedWithin(0.1));
}

TEST_F(Abilities, AHealthyRobotDashesAfterATargetOutOfRange) {
  GivePlayer("AbilityDash");
  Sparring::Description chaser = _battle->Enemy("SkinGunner");
  chaser.RangedWeapon.reset();
  // With no force to walk, the robot can get from 10 to below 4 only by dashing.
  chaser.Config.Movement.MoveForce = chaser.Config.Movement.TargetVelocity = 0;
  chaser.Abilities = {Power("AbilityDash")};
  const Fighter robot = _battle->Spawn(chaser, {10, kStandingHeight});
  // Points _ability at the robot's dash, so IsUsedWithin below no longer watches the player's.
  WaitUntilReady(robot);
  ASSERT_TRUE(IsUsedWithin(20));
  Wait(0.1);
  EXPECT_LT(robot->Position().x, 4);
}

TEST_F(Abilities, LeavingInTheMiddleOfEverythingLeavesNothingBehind) {
  Begin([](Sparring::Payload& payload) {
    payload.MainCharacterDescription->Abilities = {Power("AbilityMissile"), Power("AbilityShield"),
                                                   Power("AbilityFreeze")};
  });
  const Fighter enemy = Dummy(6);
  // A plain wait, because WaitUntilReady follows one ability and three have to be ready here.
  Wait(15);
  Playtest::Run("tap Ability1\ntap Ability2\ntap Ability3");
  // Two kills by the player bring on the slow motion awaited next, so the battle is left with the
  // time scale changed as well as with a freeze, a shield and missiles under way.
  for (const float x : {-3.0f, -4.0f}) Kill(Dummy(x), Player());
  ASSERT_TRUE(WaitUntil([] { return Clock::TimeScale() < 1; }, 1));
  ASSERT_TRUE(enemy->IsFrozen() && Player()->Health().IsProtectedByShield() && !All<Missile>().empty());

  Testing::LeaveBattle(*this);
  Wait(2);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_THAT(All<Rigidbody2D>(), IsEmpty());
}

TEST_F(Abilities, NobodyLeavesTheArenaInALongBattleWithEverythingAtOnce) {
  Begin(
      [](Sparring::Payload& payload) {
        auto& player = *payload.MainCharacterDescription;
        auto& companion = *payload.CompanionDescription;
        player.Abilities = {Power("AbilityDash", 9), Power("AbilityRicochetDisc", 9), Power("AbilityFreeze", 9)};
        companion.Abilities = {Power("AbilityMissile", 9), Power("AbilityShield"), Power("AbilityGrenade", 9)};
        companion.AIModules = {Power("ModuleEnemyExploder"), Power("ModuleHijacker"), Power("ModuleScrapRecycler"),
                               Power("ModuleTacticalTagger"), Power("ModuleWeaponCharger")};
        for (auto* fighter : {&player, &companion}) {
          // Begin calls this function after its own defaults, so these values replace the lower
          // health and the ban on attacking.
          fighter->Config.Health.MaxHealth = 1e6f;
          fighter->Config.Skills.CanShoot = fighter->Config.Skills.CanUseMelee = true;
        }
      },
      "Mission3-5");
  const Level& level = *_battle->Context().GetLevel();
  // Two units of slack on every side, so a fighter pressed against the edge still counts as
  // inside.
  const Rect arena = Rect::FromCorners(level.BottomLeft() - Vector2::One() * 2, level.TopRight() + Vector2::One() * 2);
  const auto& kinds = _battle->Context().GetCapsulesSpawner()->CharacterDescriptions();

  for (size_t second = 0; second < 90; ++second) {
    // One enemy every other second, going through the kinds in order: seconds 0, 2 and 4 bring
    // kinds 0, 1 and 2, and the index wraps at the end of the list.
    if (second % 2 == 0) _battle->Spawn(kinds[second / 2 % kinds.size()], level.RandomFreePosition());
    for (const auto& ability : Player()->GetComponentsInChildren<CharacterAbilityBase>()) ability->Activate();
    Wait(1);
    for (const Character& fighter : _battle->Context().GetCharactersPool()->AliveCharacters()) {
      ASSERT_TRUE(arena.Contains(fighter.Position())) << fighter.Name() << " at second " << second;
    }
    // Covers projectiles and loose objects as well as fighters, and catches a position that has
    // become NaN or infinite.
    for (const auto& body : All<Rigidbody2D>()) ASSERT_TRUE(body->Position().IsFinite()) << body->Name();
  }
}

}  // namespace
}  // namespace Feature::Gameplay
