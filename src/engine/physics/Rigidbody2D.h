#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Memory.h"
#include "engine/scene/Transform.h"

class b2Body;

namespace Engine {

class Collider2D;
class PhysicsWorld;

enum class BodyType : std::uint8_t {
  Dynamic,
  /// Ignores forces and collisions. It moves at its velocity, or follows its transform while it has none.
  Kinematic,
  Static,
};

/// A force acts for the length of the next step; an impulse changes the momentum at once.
enum class ForceMode { Force, Impulse };

/// Lets physics move its object. The colliders on and below the object are its shape. Setting the transform, or one
/// above it, carries the body along. Angles are in degrees; values that are not finite are ignored.
class alignas(kCacheLineBytes) Rigidbody2D final : public Component, private ITransformObserver {
 public:
  Vector2 Position();
  float Rotation();
  // These jump, taking along every body below.
  void SetPosition(Vector2 position);
  void SetRotation(float degrees);
  // These travel there during the next step, pushing what is in the way.
  void MovePosition(Vector2 position);
  void MoveRotation(float degrees);

  Vector2 Velocity();
  void SetVelocity(Vector2 velocity);
  float AngularVelocity();
  void SetAngularVelocity(float degreesPerSecond);
  void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);

  BodyType GetBodyType() const { return _bodyType; }
  void SetBodyType(BodyType type);
  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);
  void SetFixedRotation(bool isFixed);
  /// A body that is not simulated stands still, and neither its colliders nor its joints have any effect.
  bool IsSimulated() const { return IsEnabled(); }
  void SetSimulated(bool isSimulated) { SetEnabled(isSimulated); }

  float Mass() const { return _mass; }
  void SetMass(float mass);
  // These two follow from the mass and the solid colliders until they are set.
  float Inertia();
  void SetInertia(float inertia);
  Vector2 CenterOfMass();
  void SetCenterOfMass(Vector2 localCenter);

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override;

 private:
  friend class Collider2D;
  friend class Joint2D;
  friend class PhysicsWorld;

  struct Pose {
    friend bool operator==(const Pose&, const Pose&) = default;

    Vector2 position;
    float rotation = 0;
  };

  void OnCreate() override { Native(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTransformMoved() override;

  /// Made on first use, since a joint or a collider may be enabled before its body.
  b2Body& Native() { return _native ? *_native : CreateNative(); }
  b2Body& CreateNative();
  void SetNativeEnabled(bool isEnabled);
  void ApplySettings();
  void ApplyMass();

  Pose TruePose() const;
  Pose PoseAt(float blend) const;
  bool DrivesTransform() const { return _isInWorld && (_bodyType == BodyType::Dynamic || _isTravelling); }
  void FollowTransform();
  void RememberPose() { _previous = TruePose(); }
  /// Whether the transform is to show the pose at `blend`, which it is not showing yet; it is then queued.
  bool QueueShowing(float blend);
  void Show(float blend);
  void BeginMoves(float step);
  void EndMoves();

  // What the passes over every body read comes first, in one cache line.
  b2Body* _native = nullptr;
  /// The object's transform, which `GetTransform()` would fetch from another cache line.
  Transform* _poseTransform = nullptr;
  Pose _previous;
  Pose _shown;
  std::optional<float> _rotationToReach;
  BodyType _bodyType = BodyType::Dynamic;
  bool _fixedRotation = false;
  bool _isReachingPosition = false;
  bool _isInWorld = false;
  bool _isTravelling = false;
  bool _isMoved = false;
  bool _isQueuedToShow = false;

  float _mass = 1;
  float _gravityScale = 1;
  float _linearDrag = 0;
  float _angularDrag = 0.05f;
  bool _continuous = false;

  PhysicsWorld* _world = nullptr;
  std::vector<Collider2D*> _colliders;
  std::optional<float> _customInertia;
  std::optional<Vector2> _customCenter;
  float _inertia = 0;
  /// Where the body travels during the next step, while `_isReachingPosition`.
  Vector2 _positionToReach;
  Vector2 _velocityBeforeMove;
};

}  // namespace Engine
