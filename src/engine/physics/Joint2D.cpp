/*
 * Ties two bodies, or a body and the world's backdrop, with a Box2D joint that lives only while
 * the component is connected. `Reconnect` is the common path: it destroys the old joint, settles
 * the bodies and anchors, and has the subclass's `Create` build the new one from the current
 * fields. Most changes go that way, while a hinge writes its anchors and limits into the live
 * joint instead.
 */
#include "engine/physics/Joint2D.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/physics/Box2D.h"
#include "engine/physics/Limits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr float kFullTurn = 360;
constexpr float kHighestFrequency = 1000;

/// Box2D has no setters for a hinge's anchors, and making the hinge anew would forget its warm start and its contacts.
struct HingeAnchors : b2RevoluteJoint {
  // The members are protected in Box2D, but a derived struct may name them. The resulting pointers
  // belong to `b2RevoluteJoint`, so they work on a plain hinge without a cast.
  static constexpr auto kConnected = &HingeAnchors::m_localAnchorA;
  static constexpr auto kOwn = &HingeAnchors::m_localAnchorB;
};

// Copies the common fields one by one, because assigning the whole base would overwrite the joint
// type that the definition's constructor has set.
template <typename Definition>
Definition Define(const b2JointDef& common, Vector2 connectedAnchor, Vector2 ownAnchor) {
  Definition definition;
  definition.bodyA = common.bodyA;
  definition.bodyB = common.bodyB;
  definition.collideConnected = common.collideConnected;
  definition.userData = common.userData;
  definition.localAnchorA = ToBox2D(connectedAnchor);
  definition.localAnchorB = ToBox2D(ownAnchor);
  return definition;
}

b2Joint* CreateJoint(const b2JointDef& definition) { return definition.bodyA->GetWorld()->CreateJoint(&definition); }

Vector2 OrOrigin(Vector2 anchor) { return IsSimulable(anchor) ? anchor : Vector2::Zero(); }

}  // namespace

void Joint2D::Describe(Fields& fields) {
  fields("connectedBody", _connectedBody);
  fields("anchor", _anchor);
  fields("connectedAnchor", _connectedAnchor);
  fields("autoConfigureConnectedAnchor", _autoConfigureConnectedAnchor);
  fields("enableCollision", _enableCollision);
}

void Joint2D::SetConnectedBody(Ref<Rigidbody2D> body) {
  _connectedBody = body;
  _isConfigured = false;
  Reconnect();
}

void Joint2D::SetAnchor(Vector2 anchor) {
  _anchor = anchor;
  _isConfigured = false;
  Reconnect();
}

void Joint2D::SetConnectedAnchor(Vector2 anchor) {
  // Stored before the automatic configuration is switched off, since that call reconnects and so
  // already uses the new anchor.
  _connectedAnchor = anchor;
  SetAutoConfigureConnectedAnchor(false);
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool isAutomatic) {
  _autoConfigureConnectedAnchor = isAutomatic;
  _isConfigured = false;
  Reconnect();
}

// Bodies have no scale, so it is multiplied in here: an anchor of (0.5, 1) on an object scaled by
// 2 becomes (1, 2) in its body.
Joint2D::Anchors Joint2D::BodyAnchors() const {
  const Vector2 connectedScale = _connectedBody ? _connectedBody->GetTransform().WorldScale() : Vector2::One();
  return {OrOrigin(_connectedAnchor * connectedScale), OrOrigin(_anchor * GetTransform().WorldScale())};
}

void Joint2D::Reconnect() {
  Disconnect();
  // A connected body that has been destroyed leaves the joint undone. Without this test it would
  // look like one that was never set, and the object would be tied to the world.
  if (!IsActiveAndEnabled() || _connectedBody.GetLifetime().HasEnded()) return;
  const Ref<Rigidbody2D> own = GetComponent<Rigidbody2D>();
  if (!own || own == _connectedBody) return;

  PhysicsWorld& world = PhysicsWorld::Current();
  // Comes before the bodies' poses are read, both for the automatic anchor below and for the angle
  // of a weld.
  world.FollowTransforms();
  b2JointDef common;
  common.bodyA = _connectedBody ? &_connectedBody->Native() : &world.Backdrop();
  common.bodyB = &own->Native();
  common.collideConnected = _enableCollision;
  common.userData.pointer = reinterpret_cast<uintptr_t>(this);

  // The flag is set only when the anchor is really computed, and the setters clear it. Dividing by
  // the scale undoes what `BodyAnchors` multiplies in: a point at (2, 0) in a connected body
  // scaled by 2 is stored as (1, 0).
  if (_autoConfigureConnectedAnchor && !std::exchange(_isConfigured, true)) {
    const b2Vec2 inWorld = common.bodyB->GetWorldPoint(ToBox2D(BodyAnchors().own));
    _connectedAnchor = FromBox2D(common.bodyA->GetLocalPoint(inWorld));
    if (_connectedBody) _connectedAnchor = _connectedAnchor / _connectedBody->GetTransform().WorldScale();
  }
  _native = Create(common, BodyAnchors());
  // Creating a joint does not wake its bodies in Box2D, so a sleeping one would ignore the new
  // tie.
  common.bodyB->SetAwake(true);
  for (const Ref<Rigidbody2D>& body : {own, _connectedBody}) {
    if (body && body->GetBodyType() == BodyType::Kinematic) body->ApplySettings();
  }
}

void Joint2D::Disconnect() {
  // The pointer is cleared as it is handed over, so disconnecting twice does nothing the second
  // time.
  if (_native) PhysicsWorld::Current().Native().DestroyJoint(std::exchange(_native, nullptr));
}

void AngleLimits::Describe(Fields& fields) {
  fields("lower", lower);
  fields("upper", upper);
}

void HingeJoint2D::Describe(Fields& fields) {
  Joint2D::Describe(fields);
  fields("useLimits", _useLimits);
  fields("limits", _limits);
}

void HingeJoint2D::OnFieldsChanged() {
  auto* hinge = static_cast<b2RevoluteJoint*>(Native());
  // With no live hinge there is nothing to update; `Create` reads the same fields when one is
  // made.
  if (!hinge) return;
  const Anchors anchors = BodyAnchors();
  hinge->*HingeAnchors::kConnected = ToBox2D(anchors.connected);
  hinge->*HingeAnchors::kOwn = ToBox2D(anchors.own);
  ApplyLimits(hinge);
}

void HingeJoint2D::SetUseLimits(bool useLimits) {
  _useLimits = useLimits;
  ApplyLimits(Native());
}

void HingeJoint2D::SetLimits(AngleLimits limits) {
  _limits = limits;
  ApplyLimits(Native());
}

b2Joint* HingeJoint2D::Create(const b2JointDef& common, Anchors anchors) {
  // The reference angle stays 0 whatever the present pose, so the limits mean the same after a freeze as before it.
  b2Joint* joint = CreateJoint(Define<b2RevoluteJointDef>(common, anchors.connected, anchors.own));
  ApplyLimits(joint);
  return joint;
}

// Does nothing without a joint, so the setters may call it at any time. Limits given in reverse
// are sorted, as Box2D wants the lower one first.
void HingeJoint2D::ApplyLimits(b2Joint* joint) const {
  auto* hinge = static_cast<b2RevoluteJoint*>(joint);
  if (!hinge) return;
  hinge->EnableLimit(_useLimits);
  if (!_useLimits) return;

  // Box2D counts whole turns; left alone, it would unwind a limb that has been swung right round.
  const auto [lower, upper] =
      std::minmax({Tamed(_limits.lower, -kFullTurn, kFullTurn), Tamed(_limits.upper, -kFullTurn, kFullTurn)});
  // Shifts the limits by the whole turns that bring their middle nearest to the present angle.
  // With limits of -30 and 60 and a joint at 400 degrees, (400 - 15) / 360 rounds to 1, so they
  // become 330 and 420.
  const float angle = hinge->GetJointAngle() * Math::kRadiansToDegrees;
  const float turns = std::round((angle - (lower + upper) / 2) / kFullTurn) * kFullTurn;
  hinge->SetLimits((lower + turns) * Math::kDegreesToRadians, (upper + turns) * Math::kDegreesToRadians);
}

b2Joint* FixedJoint2D::Create(const b2JointDef& common, Anchors anchors) {
  auto definition = Define<b2WeldJointDef>(common, anchors.connected, anchors.own);
  // Keeps the present difference, say 30 degrees for bodies at 10 and 40; the default of 0 would
  // twist them into line.
  definition.referenceAngle = common.bodyB->GetAngle() - common.bodyA->GetAngle();
  return CreateJoint(definition);
}

void SpringJoint2D::Describe(Fields& fields) {
  Joint2D::Describe(fields);
  fields("distance", _distance);
  fields("frequency", _frequency);
  fields("dampingRatio", _dampingRatio);
}

// The joint holds a stiffness worked out from the frequency when it was created, so a new
// frequency needs a new joint.
void SpringJoint2D::SetFrequency(float hertz) {
  _frequency = hertz;
  Reconnect();
}

b2Joint* SpringJoint2D::Create(const b2JointDef& common, Anchors anchors) {
  auto definition = Define<b2DistanceJointDef>(common, anchors.connected, anchors.own);
  definition.length = Tamed(_distance, 0, kLargestMeasure);
  // Turns hertz and damping ratio into stiffness and damping by the masses that the two bodies
  // have at this moment.
  b2LinearStiffness(definition.stiffness, definition.damping, Tamed(_frequency, 0, kHighestFrequency),
                    Tamed(_dampingRatio, 0, 1), common.bodyA, common.bodyB);
  return CreateJoint(definition);
}

}  // namespace Engine
