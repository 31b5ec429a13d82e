/*
 * Keeps one Box2D body in step with a scene transform. CreateNative makes the body; until then,
 * settings such as mass are just stored for ApplySettings and ApplyMass to use. A transform moved
 * by the game is noted in OnTransformMoved and taken over by FollowTransform. In the other
 * direction, QueueShowing and Show write the body's pose, or a blend with the previous one, to the
 * transform. BeginMoves turns requested targets into velocities for one step, and EndMoves drops
 * the targets. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/physics/Box2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Limits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr float kSmallestMass = 1e-4f;
constexpr float kLargestMass = 1e6f;
/// A faster turn in one step pulls a chain of hinges apart.
constexpr float kLargestTurnInAStep = 30;
/// A body without solid colliders turns like a disc of radius 1.
constexpr float kBareInertiaPerMass = 0.5f;

/// The centre of the solid fixtures, and their inertia about it for a mass of 1.
b2MassData MeasureSolids(b2Body& body) {
  b2MassData total{0, {0, 0}, 0};
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2MassData part;
    fixture->GetShape()->ComputeMass(&part, 1);
    total.mass += part.mass;
    total.center += part.mass * part.center;
    total.I += part.I;
  }
  if (total.mass == 0) return {1, {0, 0}, kBareInertiaPerMass};
  const b2Vec2 center = 1 / total.mass * total.center;
  // Box2D gives each part's inertia about the body's origin, so the total is shifted to the common
  // centre. Two 1 by 1 boxes at x = 0 and x = 2 sum to 1/6 + 25/6 = 13/3; over mass 2 that is
  // 13/6, and less 1 squared it is 7/6.
  return {1, center, total.I / total.mass - center.LengthSquared()};
}

}  // namespace

void Rigidbody2D::Describe(Fields& fields) {
  fields("bodyType", _bodyType);
  fields("mass", _mass);
  fields("gravityScale", _gravityScale);
  fields("linearDrag", _linearDrag);
  fields("angularDrag", _angularDrag);
  fields("fixedRotation", _fixedRotation);
  fields("continuous", _continuous);
}

void Rigidbody2D::OnFieldsChanged() {
  if (_native) ApplySettings();
}

Vector2 Rigidbody2D::Position() {
  FollowTransform();
  return FromBox2D(Native().GetPosition());
}

float Rigidbody2D::Rotation() {
  FollowTransform();
  return Native().GetAngle() * Math::kRadiansToDegrees;
}

void Rigidbody2D::SetPosition(Vector2 position) {
  if (!IsSimulable(position)) return;
  // The transform may be showing a blend, so the rotation is taken from the body. Remembering the
  // new pose at once keeps the jump from being drawn as motion, even within a step.
  GetTransform().SetPositionAndRotation(position, Rotation());
  FollowTransform();
  RememberPose();
}

void Rigidbody2D::SetRotation(float degrees) {
  if (!IsSimulable(degrees)) return;
  GetTransform().SetPositionAndRotation(Position(), degrees);
  FollowTransform();
  RememberPose();
}

void Rigidbody2D::MovePosition(Vector2 position) {
  if (!IsSimulable(position)) return;
  // Box2D would take several steps over a longer way.
  if (Distance(Position(), position) > b2_maxTranslation) SetPosition(position);
  _positionToReach = position;
  _isReachingPosition = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (IsSimulable(degrees)) _rotationToReach = degrees;
}

Vector2 Rigidbody2D::Velocity() { return FromBox2D(Native().GetLinearVelocity()); }

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  if (IsSimulable(velocity)) Native().SetLinearVelocity(ToBox2D(velocity));
}

float Rigidbody2D::AngularVelocity() { return Native().GetAngularVelocity() * Math::kRadiansToDegrees; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (IsSimulable(degreesPerSecond)) Native().SetAngularVelocity(degreesPerSecond * Math::kDegreesToRadians);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode mode) {
  // Asks the type that was set, not Box2D's: ApplySettings can make a kinematic body of triggers
  // dynamic there, and it must still ignore forces.
  if (_bodyType != BodyType::Dynamic || !IsSimulable(force, kLargestForce)) return;
  if (mode == ForceMode::Impulse) {
    Native().ApplyLinearImpulseToCenter(ToBox2D(force), true);
  } else {
    Native().ApplyForceToCenter(ToBox2D(force), true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
  if (_bodyType != BodyType::Dynamic || !IsSimulable(torque, kLargestForce)) return;
  if (mode == ForceMode::Impulse) {
    Native().ApplyAngularImpulse(torque, true);
  } else {
    Native().ApplyTorque(torque, true);
  }
}

void Rigidbody2D::SetBodyType(BodyType type) {
  _bodyType = type;
  OnFieldsChanged();
}

void Rigidbody2D::SetGravityScale(float scale) {
  // Setting the same value again returns early, so it does not wake a sleeping body.
  if (scale == _gravityScale || !IsSimulable(scale)) return;
  _gravityScale = scale;
  if (!_native || _bodyType != BodyType::Dynamic) return;
  _native->SetGravityScale(scale);
  _native->SetAwake(true);
}

void Rigidbody2D::SetFixedRotation(bool isFixed) {
  _fixedRotation = isFixed;
  OnFieldsChanged();
}

void Rigidbody2D::SetMass(float mass) {
  if (!std::isfinite(mass)) return;
  _mass = Tamed(mass, kSmallestMass, kLargestMass);
  if (_native) ApplyMass();
}

float Rigidbody2D::Inertia() {
  Native();
  return _inertia;
}

void Rigidbody2D::SetInertia(float inertia) {
  if (inertia == _customInertia || !std::isfinite(inertia)) return;
  _customInertia = inertia;
  if (_native) ApplyMass();
}

Vector2 Rigidbody2D::CenterOfMass() { return FromBox2D(Native().GetLocalCenter()); }

void Rigidbody2D::SetCenterOfMass(Vector2 localCenter) {
  if (!IsSimulable(localCenter)) return;
  _customCenter = localCenter;
  if (_native) ApplyMass();
}

void Rigidbody2D::OnEnable() {
  FollowTransform();
  SetNativeEnabled(true);
}

void Rigidbody2D::OnDisable() { SetNativeEnabled(false); }

// Joints and colliders let go before the body is destroyed, because Box2D destroys a body's joints
// and fixtures along with it and their owners would be left with dead pointers.
void Rigidbody2D::OnDestroy() {
  if (!_native) return;
  while (const b2JointEdge* edge = _native->GetJointList()) OwnerOf<Joint2D>(*edge->joint).Disconnect();
  while (!_colliders.empty()) {
    Collider2D& collider = *_colliders.back();
    collider.Detach();
    collider.NoteMoved();  // If it outlives this body, it finds another.
  }
  GetTransform().RemoveObserver(*this);
  _world->Remove(*this);
  _world->Native().DestroyBody(std::exchange(_native, nullptr));
}

b2Body& Rigidbody2D::CreateNative() {
  _world = &PhysicsWorld::Current();
  _poseTransform = &GetTransform();
  b2BodyDef definition;
  _isInWorld = definition.enabled = IsEnabled() && GetSceneObject().IsActiveInHierarchy();
  _native = _world->Native().CreateBody(&definition);
  _world->Add(*this);
  GetTransform().AddObserver(*this);

  // Set by hand because FollowTransform does nothing without it, and the new body must take the
  // transform's pose before that pose is remembered.
  _isMoved = true;
  FollowTransform();
  RememberPose();
  ApplySettings();
  for (const auto& collider : GetComponentsInChildren<Collider2D>()) collider->AttachIfOwnedBy(*this);
  return *_native;
}

void Rigidbody2D::SetNativeEnabled(bool isEnabled) {
  Native().SetEnabled(isEnabled);
  _isInWorld = isEnabled;
  RememberPose();
  for (Collider2D* collider : _colliders) collider->SetListed(isEnabled);
}

void Rigidbody2D::ApplySettings() {
  // Box2D's sensors notice nothing unless one of the two bodies is dynamic. A kinematic body of triggers alone can
  // be that one, as nothing is able to push it.
  const bool isDynamic = _bodyType == BodyType::Dynamic;
  // The test for emptiness is needed because all_of is true for no colliders. Jointed bodies are
  // left out, since a joint could pull a dynamic body.
  const bool isBareSensor = _bodyType == BodyType::Kinematic && !_colliders.empty() && !_native->GetJointList() &&
                            std::ranges::all_of(_colliders, &Collider2D::IsTrigger);
  const b2BodyType unpushable = _bodyType == BodyType::Static ? b2_staticBody : b2_kinematicBody;

  _native->SetType(isDynamic || isBareSensor ? b2_dynamicBody : unpushable);
  _native->SetSleepingAllowed(isDynamic);
  // A body of triggers that is dynamic only for Box2D gets no gravity, drag or sleep, so these do
  // not disturb its kinematic motion.
  _native->SetGravityScale(isDynamic && IsSimulable(_gravityScale) ? _gravityScale : 0);
  _native->SetLinearDamping(isDynamic ? Tamed(_linearDrag, 0, kLargestMeasure) : 0);
  _native->SetAngularDamping(isDynamic ? Tamed(_angularDrag, 0, kLargestMeasure) : 0);
  _native->SetFixedRotation(_fixedRotation);
  _native->SetBullet(_continuous);
  _native->SetAwake(true);
  ApplyMass();  // Box2D forgets the mass at a change of type, of fixed rotation or of fixtures.
}

void Rigidbody2D::ApplyMass() {
  const b2MassData solids = MeasureSolids(*_native);
  const float mass = Tamed(_mass, kSmallestMass, kLargestMass);
  const b2Vec2 center = _customCenter ? ToBox2D(*_customCenter) : solids.center;

  // Box2D takes the inertia about the origin and subtracts this again; what is left must survive the rounding.
  const float offsetInertia = mass * center.LengthSquared();
  // With mass 2, centre (3, 0) and inertia 1, Box2D is given 1 + 2 * 9 = 19 and subtracts 18
  // again. The floor for the inertia is then 1e-4 * 18 = 0.0018.
  const float smallest = kSmallestMass * std::max(1.0f, offsetInertia);
  _inertia = std::max(smallest, Tamed(_customInertia.value_or(solids.I * mass), 0, kLargestMass));

  const b2MassData data{mass, center, _inertia + offsetInertia};
  _native->SetMassData(&data);
}

Rigidbody2D::Pose Rigidbody2D::TruePose() const {
  return {FromBox2D(_native->GetPosition()), _native->GetAngle() * Math::kRadiansToDegrees};
}

Rigidbody2D::Pose Rigidbody2D::PoseAt(float blend) const {
  const Pose now = TruePose();
  if (blend >= 1) return now;
  // Rotations count whole turns and are not wrapped, so half way from 350 to 370 is 360.
  return {LerpUnclamped(_previous.position, now.position, blend),
          Math::LerpUnclamped(_previous.rotation, now.rotation, blend)};
}

void Rigidbody2D::OnTransformMoved() {
  // While poses are being shown, a driven transform was moved by the world, so the body queues to
  // put it back. Any other move is taken as the game's and noted for FollowTransform. The two
  // flags keep a body from being listed twice.
  if (_world->IsShowingPoses() && DrivesTransform()) {
    if (!std::exchange(_isQueuedToShow, true)) _world->QueueShowing(*this);
  } else if (!std::exchange(_isMoved, true)) {
    _world->NoteMoved(*this);
  }
}

void Rigidbody2D::FollowTransform() {
  if (!std::exchange(_isMoved, false) || !_native) return;
  _shown = {GetTransform().Position(), GetTransform().Rotation()};
  // A pose out of range is dropped and the body stays put. The flag is already cleared, so the
  // next move of the transform tries again.
  if (!IsSimulable(_shown.position) || !std::isfinite(_shown.rotation)) return;

  // Keeps the body's whole turns, which its hinges' limits count on.
  const float present = TruePose().rotation;
  // With the body at 725 degrees and the transform at 10, the shortest turn is 5, so the body goes
  // to 730 and keeps its two full turns.
  const float rotation = present + Math::DeltaAngle(present, _shown.rotation);
  _native->SetTransform(ToBox2D(_shown.position), rotation * Math::kDegreesToRadians);
  _native->SetAwake(true);
  for (const Collider2D* collider : _colliders) _world->Colliders().MarkMoved(LayerMask::Of(collider->GetLayer()));
  // A move within a step is part of that step's motion, and is drawn as smoothly.
  if (!Clock::IsInPhysicsStep()) RememberPose();
}

bool Rigidbody2D::QueueShowing(float blend) {
  // A body whose transform already shows this pose is skipped, so resting bodies cost no writes.
  if (!DrivesTransform() || _isQueuedToShow || PoseAt(blend) == _shown) return false;
  _isQueuedToShow = true;
  return true;
}

void Rigidbody2D::Show(float blend) {
  _shown = PoseAt(blend);
  _poseTransform->Hold(_shown.position, _shown.rotation);
  // Cleared after Hold, so that a notice of this very move does not queue the body again.
  _isQueuedToShow = false;
}

void Rigidbody2D::BeginMoves(float step) {
  if (_isReachingPosition) {
    _velocityBeforeMove = Velocity();
    // With 0.5 units to go in a step of 0.02 seconds, this asks for 25 units a second.
    _native->SetLinearVelocity(ToBox2D((_positionToReach - TruePose().position) / step));
  }
  if (_rotationToReach && !_fixedRotation) {
    const float turn = Math::DeltaAngle(TruePose().rotation, *_rotationToReach);
    // A target 90 degrees away turns the body by 30 in this step; EndMoves drops the target, so
    // the rest takes further calls of MoveRotation.
    _native->SetAngularVelocity(Math::Clamp(turn, -kLargestTurnInAStep, kLargestTurnInAStep) * Math::kDegreesToRadians /
                                step);
  }
  if (_bodyType == BodyType::Kinematic) {
    _isTravelling = _isReachingPosition || Velocity() != Vector2::Zero() || AngularVelocity() != 0;
  }
}

void Rigidbody2D::EndMoves() {
  if (_isReachingPosition) _native->SetLinearVelocity(ToBox2D(_velocityBeforeMove));
  // A dynamic body keeps the spin it was given, but nothing would slow a kinematic one, so it is
  // stopped.
  if (_rotationToReach && _bodyType == BodyType::Kinematic) _native->SetAngularVelocity(0);
  _isReachingPosition = false;
  _rotationToReach.reset();
}

}  // namespace Engine
