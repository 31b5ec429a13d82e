/*
 * Builds small scenes from JSON, lets physics run for some frames and checks poses, speeds,
 * contact notes and query results. The fixture gives each test a floor whose top lies at y = 0,
 * and helpers that spawn a body or a hinged arm. A Recorder on a body collects the contacts in the
 * order they are reported and can react from inside the callback. Expected numbers are mostly
 * worked out by hand from sizes, speeds and steps, with a tolerance for the solver.
 */
#include <limits>

#include "engine/core/Clock.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

// Must sit on the object of the body: contacts of colliders on child objects are reported there
// too, as the trigger test shows.
struct Recorder final : Component, ContactListener {
  void OnCollisionEnter(const Collision2D& collision) override {
    lastImpact = collision;
    Note("hit ", *collision.other);
  }
  void OnCollisionExit(const Collision2D& collision) override { Note("left ", *collision.other); }
  void OnTriggerEnter(Collider2D& other) override { Note("entered ", other); }
  void OnTriggerExit(Collider2D& other) override { Note("exited ", other); }

  void Note(const std::string& what, const Collider2D& other) {
    heard.push_back(what + other.Name());
    // Runs while the contact is still being reported, so a reaction may destroy this very
    // component.
    if (reaction) reaction();
  }

  std::vector<std::string> heard;
  Collision2D lastImpact;
  std::function<void()> reaction;
};

class PhysicsTest : public Testing::EngineTest {
 protected:
  PhysicsTest() {
    // Four high and centred at -2, so it reaches from -4 up to 0.
    _floor = Spawn(R"({"layer": "Ground", "position": [0, -2], "BoxCollider2D": {"size": [40, 4]}})");
    _floor->SetName("Floor");
  }

  Ref<Rigidbody2D> SpawnBody(std::string_view json) { return Spawn(json)->GetComponent<Rigidbody2D>(); }

  /// A weightless arm of length 1 that hangs from a hinge on a kinematic shoulder at (0, 5).
  Ref<Rigidbody2D> SpawnArm() {
    // The collider hangs from the hinge at y = 5 down to y = 4. The lower limit is the greater of
    // the two, and the hinge test still finds the arm stopped at 30 degrees.
    const auto shoulder = Spawn(R"({"position": [0, 5], "Rigidbody2D": {"bodyType": "Kinematic"}, "children": {"Arm": {
        "Rigidbody2D": {"gravityScale": 0}, "BoxCollider2D": {"size": [0.2, 1], "offset": [0, -0.5]},
        "HingeJoint2D": {"connectedBody": "/", "limits": {"lower": 30, "upper": -30}}}}})");
    return shoulder->Find("Arm")->GetComponent<Rigidbody2D>();
  }

  // Each frame lasts exactly one physics step, so the target is given anew for each of the 40
  // steps.
  void Turn(Rigidbody2D& body, float degrees) {
    for (int i = 0; i < 40; ++i) {
      body.MoveRotation(degrees);
      RunFrame(Clock::PhysicsStep());
    }
  }

  const LayerMask _ground = LayerMask::Named({"Ground"});
  Ref<SceneObject> _floor;
};

TEST_F(PhysicsTest, EveryShapeComesToRestOnTheFloorAndReportsOneTouch) {
  // Each shape reaches 0.5 below its centre, so one resting height fits them all. The polygon has
  // a notch at its top and is therefore not convex.
  for (const std::string collider :
       {R"("BoxCollider2D": {})", R"("CircleCollider2D": {})", R"("CapsuleCollider2D": {"size": [3, 1]})",
        R"("PolygonCollider2D": {"points": [[-1, -0.5], [-1, 1], [0, 0], [1, 1], [1, -0.5]]})"}) {
    SCOPED_TRACE(collider);
    const auto body = SpawnBody(R"({"position": [0, 3], "Rigidbody2D": {}, )" + collider + "}");
    const auto recorder = body->GetSceneObject().AddComponent<Recorder>();
    Wait(2);
    EXPECT_NEAR(body->GetTransform().Position().y, 0.5f, 0.03f);
    // Exactly one note, although a flat side touches the floor at more than one point.
    EXPECT_THAT(recorder->heard, testing::ElementsAre("hit Floor"));
    // The lowest point falls from 2.5 to 0, and a speed of 10 after that fits a gravity of 20: 10
    // * 10 = 2 * 20 * 2.5. The value is positive because it is the floor's motion as seen from the
    // body.
    EXPECT_NEAR(recorder->lastImpact.relativeVelocity.y, 10, 0.5f);
    EXPECT_NEAR(recorder->lastImpact.normal.y, 1, 0.01f);
    Destroy(body->GetSceneObject());
    RunFrame();
  }
}

TEST_F(PhysicsTest, AForceActsForOneStepOnAMassThatSurvivesChangesOfTheBody) {
  const auto body =
      SpawnBody(R"({"position": [0, 9], "Rigidbody2D": {"mass": 10, "gravityScale": 0}, "BoxCollider2D": {}})");
  body->SetFixedRotation(true);
  // A static body does not use its mass, and switching off the collider takes away the shape that
  // a mass could be computed from. The 10 from the JSON must survive both.
  body->SetBodyType(BodyType::Static);
  body->SetBodyType(BodyType::Dynamic);
  body->GetComponent<Collider2D>()->SetEnabled(false);
  body->AddForce({500, 0});
  Wait(0.5);
  // 500 / 10 * 0.02 = 1, the gain of a single step of 0.02 seconds. A force that kept acting for
  // the whole half second would give 25.
  EXPECT_NEAR(body->Velocity().x, 1, 1e-4f);
}

TEST_F(PhysicsTest, FrictionChangedDuringATouchGripsAtOnce) {
  const auto box = SpawnBody(R"({"position": [0, 0.5], "Rigidbody2D": {}, "BoxCollider2D": {"friction": 0}})");
  Wait(0.5);
  box->SetVelocity({4, 0});
  Wait(0.5);
  EXPECT_NEAR(box->Velocity().x, 4, 0.01f) << "Ice slides on.";
  // The box already rests on the floor, so the contact that began without friction has to take up
  // the new value.
  box->GetComponent<Collider2D>()->SetFriction(1);
  Wait(1);
  EXPECT_NEAR(box->Velocity().x, 0, 0.01f);
}

TEST_F(PhysicsTest, TransformsMoveEvenlyBetweenStepsOfAnyLength) {
  const auto body = SpawnBody(R"({"position": [0, 9], "Rigidbody2D": {"gravityScale": 0}})");
  body->SetVelocity({6, 0});
  // The steps are a little longer than a frame, three frames long, and about a quarter of one.
  for (const float step : {0.02f, 0.05f, 0.004f}) {
    Clock::SetPhysicsStep(step);
    Wait(0.2);
    for (int frame = 0; frame < 10; ++frame) {
      const float before = body->GetTransform().Position().x;
      RunFrame();
      // 6 units a second over a frame of 1/60 second is 0.1. Without smoothing, a step of 0.05
      // would show as two frames at rest and then a jump of 0.3.
      EXPECT_NEAR(body->GetTransform().Position().x - before, 0.1f, 0.002f);
    }
  }
}

TEST_F(PhysicsTest, MovingATransformTakesTheBodiesBelowItAlong) {
  const auto arm = SpawnArm();
  Wait(1);
  arm->GetTransform().Parent()->SetPosition({7, 5});
  // No frame has run since the move, so queries must already find the collider at its new place,
  // centred half a unit below the hinge.
  EXPECT_TRUE(Physics2D::OverlapCircle({7, 4.5f}, 0.1f, LayerMask::Everything()));
  RunFrames(3);
  EXPECT_NEAR(arm->Position().x, 7, 1e-3f);
  // The arm is carried along and not dragged by its hinge, which would leave it with some speed.
  EXPECT_NEAR(arm->Velocity().Length(), 0, 1e-3f);
}

TEST_F(PhysicsTest, ABodyUnderAMovingBodyKeepsItsLocalPoseAndWhatIsBelowIt) {
  // Evenly scaled parents let a body place its transform directly; the others go through the local pose.
  for (const std::string scale : {"1", "1.5", "[-1, 1]", "[2, 1]"}) {
    SCOPED_TRACE(scale);
    const auto cart =
        SpawnBody(R"({"position": [0, 5], "scale": )" + scale + R"(, "Rigidbody2D": {"bodyType": "Kinematic"},
        "children": {"Arm": {"rotation": 20, "Rigidbody2D": {"gravityScale": 0},
          "BoxCollider2D": {"size": [0.2, 1], "offset": [0, -0.5]}, "HingeJoint2D": {"connectedBody": "/"},
          "children": {"Hand": {"position": [0, -1]}}}}})");
    const Transform& arm = cart->GetSceneObject().Find("Arm")->GetTransform();
    // The hand has no body of its own and follows the arm through its transform alone.
    const Transform& hand = arm.GetSceneObject().Child(0).GetTransform();
    cart->SetVelocity({3, 0});
    cart->SetAngularVelocity(40);
    for (int frame = 0; frame < 30; ++frame) {
      RunFrame();
      const Transform& above = *arm.Parent();
      // The local position, taken through the parent, has to give the position that physics set.
      EXPECT_LT(Distance(above.TransformPoint(arm.LocalPosition()), arm.Position()), 1e-4f);
      // A parent mirrored in x turns its children the other way: under a parent at 10 degrees, a
      // local 20 gives 10 - 20 = -10. DeltaAngle ignores whole turns between the two sides.
      EXPECT_NEAR(
          Math::DeltaAngle(above.Rotation() + arm.LocalRotation() * Math::Sign(above.LocalScale().x), arm.Rotation()),
          0, 1e-3f);
      EXPECT_LT(Distance(arm.TransformPoint({0, -1}), hand.Position()), 1e-4f);
    }
    cart->GetTransform().SetPosition(cart->GetTransform().Position() + Vector2{0, 2});
    // Checked without a frame in between, so the move has to reach the grandchild at once.
    EXPECT_LT(Distance(arm.TransformPoint({0, -1}), hand.Position()), 1e-4f);
    // The middle of the arm's collider, which has to be moved along with the transforms.
    EXPECT_TRUE(Physics2D::OverlapCircle(arm.TransformPoint({0, -0.5f}), 0.05f, LayerMask::Everything()));
    Destroy(cart->GetSceneObject());
  }
}

TEST_F(PhysicsTest, AHingeKeepsItsSocketAndItsLimitsThroughWholeTurnsAndSwitching) {
  const auto arm = SpawnArm();
  const auto hinge = arm->GetComponent<HingeJoint2D>();
  // Each turn goes the shorter way, so from 240 the target of 10 is reached forwards, at 370.
  for (const float angle : {120.0f, 240.0f, 10.0f}) Turn(*arm, angle);
  EXPECT_NEAR(arm->Rotation(), 370, 0.5f);

  hinge->SetEnabled(false);
  // Pulls the arm 0.4 off its socket while the hinge is off; switching it on again has to bring
  // the arm back instead of taking this as the new socket.
  arm->SetPosition({0.4f, 5});
  hinge->SetUseLimits(true);
  hinge->SetEnabled(true);
  for (int push = 0; push < 60; ++push) {
    arm->AddTorque(2);
    RunFrame();
  }
  // The limit of 30 counts from the turn the arm is in, so the pushes end at 360 + 30 = 390.
  // Measured from zero, 370 would already lie far outside and the arm would be forced back.
  EXPECT_NEAR(arm->Rotation(), 390, 3);
  EXPECT_LT(Distance(arm->Position(), {0, 5}), 0.02f);
}

TEST_F(PhysicsTest, AWeldHoldsAndASpringSagsUntilTheOtherBodyIsDestroyed) {
  const auto post = SpawnBody(R"({"position": [0, 8], "Rigidbody2D": {"bodyType": "Static"}})");
  const auto welded = SpawnBody(R"({"position": [2, 8], "rotation": 40, "Rigidbody2D": {}})");
  const auto sprung = SpawnBody(R"({"position": [4, 8], "Rigidbody2D": {}})");
  // The weld takes the pose at this moment, two units to the side and turned by 40 degrees, as the
  // one to hold.
  welded->GetSceneObject().AddComponent<FixedJoint2D>()->SetConnectedBody(post);
  sprung->GetSceneObject().AddComponent<SpringJoint2D>()->SetConnectedBody(post);
  Wait(5);
  EXPECT_NEAR(welded->Position().y, 8, 0.02f);
  EXPECT_NEAR(welded->Rotation(), 40, 0.5f);
  // The spring gives way by half a unit, where its pull balances the weight.
  EXPECT_NEAR(sprung->Position().y, 7.5f, 0.1f);

  Destroy(post->GetSceneObject());
  Wait(0.5);
  // Half a second of free fall at a gravity of about 20 is some 2.5 units, so both are well below
  // this line once their joints have let go.
  EXPECT_LT(welded->Position().y, 6.5f);
  EXPECT_LT(sprung->Position().y, 6.5f);
}

TEST_F(PhysicsTest, LayersThatDoNotMeetAndIgnoredPairsPassThroughEachOther) {
  const auto sensor = SpawnBody(R"({"layer": "Sensor", "position": [-3, 1], "Rigidbody2D": {}, "BoxCollider2D": {}})");
  const auto box = SpawnBody(R"({"layer": "Box", "position": [3, 1], "Rigidbody2D": {}, "BoxCollider2D": {}})");
  Wait(2);
  EXPECT_LT(sensor->Position().y, -5);
  EXPECT_GT(box->Position().y, 0);

  // The box is resting on the floor by now, so ignoring the pair has to end a touch that already
  // exists.
  Physics2D::IgnoreCollision(*box->GetComponent<Collider2D>(), *_floor->GetComponent<Collider2D>());
  Wait(1);
  EXPECT_LT(box->Position().y, -5);
}

TEST_F(PhysicsTest, AKinematicTriggerNoticesWallsHoweverItIsMoved) {
  // The trigger is on the child and the Recorder on the body above it.
  const auto probe = SpawnBody(R"({"layer": "Missile", "position": [0, 3], "Rigidbody2D": {"bodyType": "Kinematic"},
      "children": {"Tip": {"layer": "Missile", "CircleCollider2D": {"isTrigger": true}}}})");
  const auto recorder = probe->GetSceneObject().AddComponent<Recorder>();
  probe->AddForce({0, -9000});
  Wait(2);
  // Forces do not move a kinematic body, however large they are.
  EXPECT_EQ(probe->Position(), (Vector2{0, 3}));

  // Set through the transform, the probe lands in the floor without passing the space between;
  // below it leaves by a physics move. Both ways have to be noticed, once each.
  probe->GetTransform().SetPosition({0, 0});
  RunFrames(3);
  probe->MovePosition({0, 1.5f});
  RunFrames(6);
  EXPECT_THAT(recorder->heard, testing::ElementsAre("entered Floor", "exited Floor"));
  EXPECT_NEAR(probe->GetTransform().Position().y, 1.5f, 1e-3f);
}

TEST_F(PhysicsTest, AListenerMayChangeCreateAndDestroyAnything) {
  const auto body = SpawnBody(R"({"position": [0, 1], "Rigidbody2D": {}, "BoxCollider2D": {}})");
  Ref<Rigidbody2D> made;
  // Called from inside the report of the first touch, with the floor and the body both still part
  // of the contact that is being handled.
  body->GetSceneObject().AddComponent<Recorder>()->reaction = [&] {
    body->SetBodyType(BodyType::Kinematic);
    body->GetSceneObject().SetActive(false);
    made = SpawnArm();
    Destroy(_floor);
    Destroy(body->GetSceneObject());
  };
  Wait(1);
  EXPECT_TRUE(made);
  EXPECT_FALSE(body);
  // The floor was destroyed too, so the ray meets nothing on its layer.
  EXPECT_FALSE(Physics2D::Raycast({0, 1}, Vector2::Down(), 9, _ground));
}

TEST_F(PhysicsTest, CastsFindTheFirstTouch) {
  // Scaled to a radius of 1, so its near side is at x = 4.
  Spawn(R"({"layer": "Ground", "position": [5, 3], "scale": 2, "CircleCollider2D": {}})");
  // Turned by 45 degrees, the box points a corner along x, 1.41421 from its centre, at about
  // -3.586 and -6.414.
  Spawn(R"({"layer": "Ground", "position": [-5, 3], "rotation": 45, "BoxCollider2D": {"size": [2, 2]}})");
  // No distance means that nothing is hit. For the corner, the circle's centre starts 5 from the
  // middle of the box and stops 1.41421 + 0.5 before it, which is 4.5 - 1.41421. For the face it
  // stops 0.5 above the floor, after 2.5.
  const struct {
    Vector2 origin, direction;
    float radius, length;
    std::optional<float> distance;
  } cases[] = {
      {{0, 3}, {0, -5}, 0, 9, 3},                   // the direction need not be a unit
      {{0, 3}, {0, -1}, 0, 2.9f, {}},               // too short
      {{0, 3}, {1, 0}, 0, Math::kInfinity, 4},      // a scaled circle
      {{0, 3}, {-1, 0}, 0.5f, 9, 4.5f - 1.41421f},  // a corner
      {{0, 3}, {0, -1}, 0.5f, 9, 2.5f},             // a face
      {{0, -1}, {0, 1}, 0, 9, 0},                   // from inside
      {{0, 0.2f}, {0, 0}, 0.5f, 0, 0},              // overlapping, and going nowhere
      {{0, 3}, {0, 0}, 0, 9, {}},
  };
  for (const auto& [origin, direction, radius, length, distance] : cases) {
    // Room for a single hit, so it has to be the nearest one.
    std::array<RaycastHit2D, 1> buffer;
    const auto hits = Physics2D::CircleCast(origin, radius, direction, length, _ground, buffer);
    ASSERT_EQ(hits.size(), distance.has_value());
    if (distance) EXPECT_NEAR(hits[0].distance, *distance, 1e-3f);
  }

  std::vector<RaycastHit2D> hits;
  Physics2D::RaycastAll({-9, 3}, Vector2::Right(), 20, _ground, hits);
  ASSERT_EQ(hits.size(), 2);
  // The results come in the order in which the ray meets them: the far corner of the box first,
  // then the circle.
  EXPECT_NEAR(hits[0].point.x, -6.414f, 1e-3f);
  EXPECT_NEAR(hits[1].point.x, 4, 1e-3f);
  EXPECT_FALSE(Physics2D::Raycast({0, 3}, Vector2::Down(), 9, LayerMask::Named({"Box"})));
}

TEST_F(PhysicsTest, AFanOfRaysFromOnePointMeetsExactlyWhatSingleRaysMeet) {
  // Two boxes that a ray along their seam meets at once, a turned box, a circle, and a body that has fallen.
  Spawn(R"({"layer": "Ground", "position": [-1, 3], "BoxCollider2D": {"size": [2, 2]}})");
  Spawn(R"({"layer": "Ground", "position": [1, 3], "BoxCollider2D": {"size": [2, 2]}})");
  Spawn(R"({"layer": "Ground", "position": [6, 1], "rotation": 30, "BoxCollider2D": {"size": [1, 3]}})");
  Spawn(R"({"layer": "Ground", "position": [-6, 2], "CircleCollider2D": {}})");
  SpawnBody(R"({"layer": "Ground", "position": [3, 6], "Rigidbody2D": {}, "CapsuleCollider2D": {}})");
  // Ten frames leave the capsule in the middle of its fall, so its collider is no longer where it
  // was spawned.
  RunFrames(10);

  const auto expectSameAsSingleRays = [&](Vector2 origin, float reach) {
    const Physics2D::RaysFrom rays(origin, reach, _ground);
    for (float degrees = 0; degrees < 360; degrees += 7.5f) {
      // Longer than the reach too, and without a direction.
      for (const Vector2 direction : {Vector2::FromAngle(degrees) * 3, Vector2::Zero()}) {
        // Shorter than the reach, equal to it and beyond it; the last must still find what lies
        // past the reach.
        for (const float length : {reach / 3, reach, reach * 2}) {
          const RaycastHit2D fanned = rays.Raycast(direction, length);
          const RaycastHit2D single = Physics2D::Raycast(origin, direction, length, _ground);
          SCOPED_TRACE(testing::Message() << origin.x << ", " << origin.y << " at " << degrees << " for " << length);
          // A failed assertion leaves only this lambda, and the test goes on with the next origin.
          ASSERT_EQ(fanned.collider.Get(), single.collider.Get());
          // Compared exactly and not within a tolerance, so both ways have to give the same bits
          // and not just nearby points.
          EXPECT_EQ(fanned.point, single.point);
          EXPECT_EQ(fanned.normal, single.normal);
          EXPECT_EQ(fanned.distance, single.distance);
        }
      }
    }
  };
  const float kNan = std::numeric_limits<float>::quiet_NaN();
  // Below the seam, on the seam, inside a box, beside the turned box, at the centre of the circle,
  // at no valid place, and far away from everything.
  for (const Vector2 origin : {Vector2{0, 0.5f}, {0, 3}, {-1.5f, 2.5f}, {5, 1}, {-6, 2}, {kNan, 0}, {1e6f, 0}}) {
    expectSameAsSingleRays(origin, 8);
  }
  expectSameAsSingleRays({0, 0.5f}, kNan);

  // More colliders around the point than the fan lists.
  for (int i = 0; i < 40; ++i) {
    // Forty circles at 9 degrees each close the ring. Neighbours are about 0.47 apart and 0.4
    // wide, so they do not overlap.
    Spawn(R"({"layer": "Ground", "CircleCollider2D": {"radius": 0.2}})")
        ->GetTransform()
        .SetPosition(Vector2::FromAngle(static_cast<float>(i) * 9) * 3);
  }
  expectSameAsSingleRays({0, 0.5f}, 8);
}

TEST_F(PhysicsTest, NoValueAbortsTheProcess) {
  const float kNan = std::numeric_limits<float>::quiet_NaN();
  for (const float value : {0.0f, -1.0f, 1e-9f, 9e4f, 1e30f, Math::kInfinity, kNan}) {
    // A new arm for each value, so that what one value did cannot hide or cause the failure of the
    // next.
    const auto arm = SpawnArm();
    const Vector2 vector{value, value};
    arm->GetComponent<HingeJoint2D>()->SetUseLimits(true);
    // For a positive value the lower limit is above the upper one, so this order is tried as well.
    arm->GetComponent<HingeJoint2D>()->SetLimits({value, -value});
    arm->GetComponent<HingeJoint2D>()->SetAnchor(vector);
    arm->GetComponent<BoxCollider2D>()->SetSize({value, 1});
    arm->GetSceneObject().AddComponent<CircleCollider2D>()->SetRadius(value);
    arm->GetSceneObject().AddComponent<SpringJoint2D>()->SetFrequency(value);
    arm->SetMass(value);
    arm->SetInertia(value);
    arm->SetCenterOfMass(vector);
    arm->SetGravityScale(value);
    arm->SetVelocity(vector);
    arm->AddForce(vector);
    arm->AddTorque(value);
    arm->MoveRotation(value);
    arm->MovePosition(vector);
    // The values above are only stored or queued until physics steps with them.
    RunFrames(3);
    Physics2D::Raycast(vector, vector, value, LayerMask::Everything());
    Physics2D::OverlapCircle({}, value, LayerMask::Everything());
    // Comes after the first frames, so the scale and pose strike a body and joints that have
    // already been simulated.
    arm->GetTransform().SetLocalScale(vector);
    arm->GetTransform().SetPositionAndRotation(vector, value);
    RunFrames(3);
    // Holds even for infinity and NaN, which were just set as the position.
    EXPECT_TRUE(arm->Position().IsFinite()) << value;
    // The parent is the shoulder, and the arm goes with it.
    Destroy(arm->GetSceneObject().Parent());
  }
}

}  // namespace
}  // namespace Engine
