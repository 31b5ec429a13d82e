/*
 * Runs the ragdoll components in a small simulated world: limbs that chase an IK target, a
 * creature that loses and regains its muscles, a controller that drives the trunk, colliders that
 * ignore each other, and a skin laid over a rig. The fixture registers the battle types before it
 * spawns anything and lays the ground for the tests. A test then spawns a rig from JSON, changes
 * its fields or moves it, lets time pass with Wait or RunFrames, and reads back positions,
 * velocities and flags.
 */
#include "battle/BattleTypes.h"
#include "battle/ragdoll/CharacterSkin.h"
#include "battle/ragdoll/DisableCollider2D.h"
#include "battle/ragdoll/RagdollCreature.h"
#include "battle/ragdoll/RagdollCreatureController.h"
#include "battle/ragdoll/RagdollLimbIK.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

namespace Jointwell {
namespace {

using namespace Engine;

class ActiveRagdollTest : public Testing::EngineTest {
 protected:
  ActiveRagdollTest() : EngineTest({.registerTypes = Cogspire::RegisterBattleTypes}) {
    // The box is 4 high and centred at y -2, so the ground's surface lies at y 0. Without friction
    // it takes no speed from a trunk that slides along it.
    Spawn(R"({"layer": "Ground", "position": [0, -2], "BoxCollider2D": {"size": [400, 4], "friction": 0}})");
  }

  /// A heavy trunk that feels for the ground, under a light head.
  Ref<RagdollCreature> SpawnCreature() {
    // The trunk sits at the root's 0.52 and feels for the ground from 0.5 below its centre, so the
    // check starts 0.02 above the surface.
    return Spawn(R"({"position": [0, 0.52], "RagdollCreature": {}, "DisableCollider2D": {"target1": "ThisColliders"},
      "children": {
        "Head": {"position": [0, 0.5], "Rigidbody2D": {}, "CircleCollider2D": {"radius": 0.2}, "RagdollLimb": {},
                 "HingeJoint2D": {"connectedBody": "Trunk"}},
        "Trunk": {"Rigidbody2D": {"mass": 15}, "BoxCollider2D": {}, "RagdollLimb": {"isActiveGroundDetection": true,
                  "groundLayer": ["Ground"], "groundCheckOriginOffset": [0, -0.5]}}}})")
        ->GetComponent<RagdollCreature>();
  }
};

TEST_F(ActiveRagdollTest, AnArmReachesItsTargetOrPointsAtIt) {
  const auto rig = Spawn(R"({"position": [0, 9], "Rigidbody2D": {"bodyType": "Static"},
    "RagdollLimbIK": {"ikTarget": "Target", "firstLimb": "Hand", "lastLimb": "Arm", "chainLengthResolver": "Automatic",
                      "isActive": true, "ikMuscleForce": 50},
    "children": {
      "Target": {},
      "Arm": {"base": "Limb", "HingeJoint2D": {"connectedBody": "/"}},
      "Forearm": {"base": "Limb", "position": [0, -1], "HingeJoint2D": {"connectedBody": "Arm"}},
      "Hand": {"base": "Limb", "position": [0, -2], "HingeJoint2D": {"connectedBody": "Forearm"}}}})");
  // The three limbs hang one unit apart, so the hand reaches 2 from the root. The first target is
  // about 1.12 away and is met exactly. The second is 10 away, so the hand stops on the line
  // towards it: (-8, 6) / 10 * 2 = (-1.6, 1.2).
  const struct {
    Vector2 target, hand;
  } cases[] = {{{1, -0.5f}, {1, -0.5f}}, {{-8, 6}, {-1.6f, 1.2f}}};
  for (const auto& [target, hand] : cases) {
    rig->Find("Target")->GetTransform().SetLocalPosition(target);
    Wait(2);
    EXPECT_LT(Distance(rig->Find("Hand")->GetTransform().LocalPosition(), hand), 0.05f);
  }

  const auto chain = rig->GetComponent<RagdollLimbIK>();
  EXPECT_EQ(chain->chainLength, 2);
  // Automatic counts the two links between three limbs. A length set by hand is kept within the
  // number of limbs, so 99 comes down to 3.
  chain->chainLengthResolver = ChainLengthResolver::Manually;
  chain->chainLength = 99;
  RunFrames(2);
  EXPECT_EQ(chain->chainLength, 3);
}

TEST_F(ActiveRagdollTest, ACreatureGoesLimpInTheAirAndStiffensOnLanding) {
  const auto creature = SpawnCreature();
  std::vector<std::string> landed;
  // Subscribed before any time passes, so the short drop at spawning is the first of the two
  // landings expected below.
  creature->OnRagdollLimbCollisionEnter2D.Subscribe(
      creature.Get(), [&](RagdollLimb& limb, const Collision2D&) { landed.push_back(limb.Name()); });
  const Ref<RagdollLimb> trunk = creature->centerOfMass;
  ASSERT_EQ(trunk->Name(), "Trunk");
  EXPECT_EQ(trunk->GetRootParent(), creature);
  Wait(1);

  creature->GetTransform().SetPosition({0, 4});
  // Losing the ground does not slacken the muscles at once: they still hold after 0.15 s in the
  // air and are off by 0.3 s.
  Wait(0.15);
  EXPECT_TRUE(trunk->isMuscleActive);
  Wait(0.15);
  EXPECT_FALSE(trunk->isMuscleActive);
  Wait(2);
  EXPECT_TRUE(trunk->isMuscleActive);
  EXPECT_THAT(landed, testing::ElementsAre("Trunk", "Trunk"));

  // The inertia follows the muscle force but has a floor, so a force of zero leaves the minimum
  // and not a body without inertia.
  trunk->muscleForce = 0;
  RunFrames(2);
  EXPECT_FLOAT_EQ(trunk->rigidbody->Inertia(), RagdollLimb::MINIMUM_MUSCLE_FORCE);
}

TEST_F(ActiveRagdollTest, TheControllerWalksAndJumpsByTheMoveActionOnceSwitchedToIt) {
  const auto creature = SpawnCreature();
  const auto controller = creature->GetSceneObject().AddComponent<RagdollCreatureController>();
  Rigidbody2D& trunk = *creature->centerOfMass->rigidbody;
  Spawn(R"({"InputSystemSwitcher": {}})");
  // The move is stored while the switch is off, so the trunk stands still until the flag turns on,
  // without a second OnMove.
  controller->OnMove({-1, 0});
  Wait(0.5);
  EXPECT_NEAR(trunk.Velocity().x, 0, 0.01f);

  InputSystemSwitcher::UseNewInputSystem = true;
  Wait(0.5);
  // The flag is static and would stay on for later tests in the same process.
  InputSystemSwitcher::UseNewInputSystem = false;
  EXPECT_NEAR(trunk.Velocity().x, -18, 0.1f);

  controller->OnMove({0, 1});
  // The steps are called directly, so no simulated time passes between them. The jump's 200 is
  // spent once: 200 / 15 is about 13.3, where a repeat on the second step would give twice that.
  controller->OnPhysicsStep();
  controller->OnPhysicsStep();
  EXPECT_NEAR(trunk.Velocity().y, 200 / trunk.Mass(), 0.01f);
}

TEST_F(ActiveRagdollTest, CollidersOnceToldToIgnoreEachOtherGoOnDoingSo) {
  const auto creature = SpawnCreature();
  const auto ignores = [&] {
    // The component acts on a changed target only when a frame runs, so each answer needs one
    // first.
    RunFrame();
    return Physics2D::GetIgnoreCollision(*creature->ragdollLimbs[0]->collider, *creature->ragdollLimbs[1]->collider);
  };
  auto& target = creature->GetComponent<DisableCollider2D>()->target1;
  EXPECT_FALSE(ignores());
  target = DisableCollider2D::Target::ChildrenColliders;
  EXPECT_TRUE(ignores());
  target = DisableCollider2D::Target::ThisColliders;
  EXPECT_TRUE(ignores());
}

TEST_F(ActiveRagdollTest, ASkinOfAnotherSizeIsReportedAndAppliedAsFarAsItGoes) {
  // The rig has two limbs and the skin one. The first is still moved, and the surplus one, which
  // has no transform, is left alone.
  const auto rig = Spawn(R"({"children": {"Arm": {}}, "CharacterSkinApplier": {"_limbs": [{"RootTransform": "Arm"}, {}],
      "_skin": {"Limbs": [{"RootLocalPosition": [1, 2]}]}}})");
  rig->GetComponent<Feature::Gameplay::CharacterSkinApplier>()->ApplySkinData();
  EXPECT_EQ(rig->Find("Arm")->GetTransform().LocalPosition(), (Vector2{1, 2}));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Mismatch of skin limbs ('1' in skin vs '2' in character)."));
}

}  // namespace
}  // namespace Jointwell
