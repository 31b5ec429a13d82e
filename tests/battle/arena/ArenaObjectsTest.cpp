/*
 * Places explosions, barrels, boxes, pickups, effects and crates near a passive human and checks
 * how they act over simulated time. Tests edit the payload or the loaded mission config before
 * Start, since the battle is built from them, and then move objects into reach. Ref handles that
 * turn false show that an object has been destroyed.
 */
#include "../BattleTest.h"
#include "battle/arena/Bonus.h"
#include "battle/arena/DynamicObjects.h"
#include "battle/arena/ExplosiveBarrel.h"
#include "battle/flow/MissionConfig.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "battle/modifiers/Crate.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace Engine;
using namespace Feature::Gameplay;
using namespace Testing;

namespace {

using Configs::TeamId;
using ArenaObjects = BattleTest;

// Turns the health ratio back into points: 0.9 of a maximum of 200 gives 20.
float DamageTaken(const Character& fighter) {
  return (1 - fighter.Health().HealthRatio()) * fighter.Health().Config().MaxHealth;
}

TEST_F(ArenaObjects, AnExplosionHurtsOtherTeamsWithinItsRadiusAndPushesEveryone) {
  Start();
  Wait(1);
  const Vector2 center = Human().Position() + Vector2{1, 0};
  const Character& near = SpawnDummy(center + Vector2{0, 2.9f});
  const Character& beyond = SpawnDummy(center + Vector2{3.1f, 0});

  // The radius of 3 falls between the two enemies, which stand 2.9 and 3.1 from the centre.
  context->GetExplosionService().MakeExplosion(ExplosionType::GrenadeExplosion, center, 3, 20, 5000, TeamId::Player,
                                               Human());
  EXPECT_NEAR(DamageTaken(near), 20, 0.01);
  EXPECT_EQ(DamageTaken(beyond), 0);
  EXPECT_EQ(DamageTaken(Human()), 0);
  Wait(0.1);
  // The human began 1 to the left of the centre, so being more than 1.2 away means that the blast
  // pushed it, although its own team's explosion did it no harm.
  EXPECT_LT(Human().Position().x, center.x - 1.2f);
}

TEST_F(ArenaObjects, BarrelsGoOffInAChainOnceEachEvenInSlowFrames) {
  const auto mission = LoadAsset<Data::Scriptables::MissionConfig>(payload->MissionConfig.Key());
  mission->ExplosiveBarrels = 2;
  payload->HiveMindParameters.DamageMultiplier = 2;
  Start();
  Wait(1);
  const auto barrels = Scene::Current().FindAll<ExplosiveBarrel>();
  ASSERT_GE(barrels.size(), 2u);
  const auto first = barrels.end()[-1], second = barrels.end()[-2];
  first->GetTransform().SetPosition(Human().Position() + Vector2{1.5f, -0.6f});
  second->GetTransform().SetPosition(Human().Position() + Vector2{4.5f, -0.6f});

  // The blow only starts a delay: the barrel is still whole after 1 second and has gone off by
  // 1.4, during frames of 0.1 seconds.
  first->DealDamage(100);
  Wait(1);
  EXPECT_EQ(DamageTaken(Human()), 0);
  for (int i = 0; i < 4; ++i) RunFrame(0.1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  // One blast of 25, doubled by the damage multiplier, makes 50. A barrel that went off again in a
  // later slow frame would make it 100.
  EXPECT_NEAR(DamageTaken(Human()), 2 * 25, 0.01);
  Wait(1.3);
  EXPECT_FALSE(second);
}

TEST_F(ArenaObjects, ScatteredBoxesRestWhereTheyArePutAndBreakInAHardFall) {
  const auto mission = LoadAsset<Data::Scriptables::MissionConfig>(payload->MissionConfig.Key());
  const auto countBoxes = [&] { return context->GetDynamicObjects()->DestructibleBoxes().size(); };
  mission->DestructibleBoxes = 0;
  Start();
  // The arena may have boxes of its own. A first battle with none scattered counts them, so that
  // the second can be held to exactly six more.
  const auto placedByHand = countBoxes();
  mission->DestructibleBoxes = 6;
  Start();
  Wait(3);
  EXPECT_EQ(countBoxes(), placedByHand + 6);

  const auto body = context->GetDynamicObjects()->DestructibleBoxes().back()->GetComponent<Rigidbody2D>();
  body->SetPosition(Human().Position() + Vector2{1.5f, 0.5f});
  body->SetVelocity({0, -30});
  Wait(0.5);
  EXPECT_FALSE(body);
}

TEST_F(ArenaObjects, PickupsAreCollectedAndFallAgainWhenReusedWithNobodyToFlyTo) {
  // A companion that came back would give the pickups somebody to fly to.
  payload->CompanionBehaviourConfig.CanResurrect = false;
  Start();
  Kill(SpawnDummy());
  Wait(3);
  // Collected pickups are switched off and kept for reuse, so only a search that includes inactive
  // objects finds them.
  const auto pickups = Scene::Current().FindAll<Bonus>(IncludeInactive::Yes);
  ASSERT_FALSE(pickups.empty());
  EXPECT_THAT(Scene::Current().FindAll<Bonus>(), testing::IsEmpty());

  Character& enemy = SpawnDummy();
  // The enemy has to die last, so that its pickups drop when neither the human nor the robot is
  // left to collect them.
  Kill(Human());
  Kill(Robot());
  Kill(enemy);
  Wait(1);
  for (const auto& pickup : pickups) {
    // A reused pickup must have lost the state of its last flight: it is active, solid and falls
    // again.
    EXPECT_TRUE(pickup->IsActiveAndEnabled());
    EXPECT_FALSE(pickup->GetComponent<Collider2D>()->IsTrigger());
    EXPECT_GT(pickup->GetComponent<Rigidbody2D>()->GravityScale(), 0);
  }
}

TEST_F(ArenaObjects, EveryEffectShowsAndThenGoes) {
  Start();
  const SceneObject& effects = context->Containers().Effects->GetSceneObject();
  for (const ExplosionType type : EnumValues<ExplosionType>()) {
    context->GetExplosionEffects()->StartEffect(type, {});
    Wait(0.1);
    EXPECT_EQ(effects.ChildCount(), 1) << EnumName(type);
    // Each effect has to be gone 1.2 seconds after its start, which also leaves the container
    // empty for the next type's count.
    Wait(1.1);
    EXPECT_EQ(effects.ChildCount(), 0) << EnumName(type);
  }
}

TEST_F(ArenaObjects, ACrateTakesAnUnbrokenStayAndEveryKindIsDealtBeforeAnyRepeats) {
  Start();
  std::set<BoosterType> dealt;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Scene::Current().Find<Crate>()); }));
    const Ref<Crate> crate = Scene::Current().Find<Crate>();
    // A copy, because the title is still needed after the crate has been destroyed.
    const CrateInfo info = crate->Info();
    dealt.insert(info.Booster);
    const auto stayAt = [&](float distance, double seconds) {
      crate->GetTransform().SetPosition(Human().Position() + Vector2{distance, 0});
      Wait(seconds);
    };
    // Two stays of 0.7 seconds add up to 1.4, yet the step away between them starts the count
    // again and the crate remains. Another 0.6 makes the second stay 1.3 unbroken, which is
    // enough.
    stayAt(5, 0.1);
    stayAt(1, 0.7);
    stayAt(5, 0.1);
    stayAt(1, 0.7);
    ASSERT_TRUE(crate);
    Wait(0.6);
    EXPECT_FALSE(crate);
    EXPECT_TRUE(Shows(info.Title));
  }
  // Four crates with four different boosters mean that no kind came twice.
  EXPECT_EQ(dealt.size(), 4u);
  EXPECT_GT(Human().Boosters().ExtraShootingRange(), 0);
  EXPECT_LT(Human().Boosters().FireRateMultiplier(), 1);
}

}  // namespace
