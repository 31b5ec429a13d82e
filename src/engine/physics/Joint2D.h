#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

class b2Joint;
struct b2JointDef;

namespace Engine {

class Rigidbody2D;

/// Ties a point of its object's body to a point of another body, or of the world when none is connected. It holds while
/// it is enabled and both bodies exist. Each anchor is in the local space of its body's object.
class Joint2D : public Component {
 public:
  const Ref<Rigidbody2D>& ConnectedBody() const { return _connectedBody; }
  void SetConnectedBody(Ref<Rigidbody2D> body);
  Vector2 Anchor() const { return _anchor; }
  void SetAnchor(Vector2 anchor);
  Vector2 ConnectedAnchor() const { return _connectedAnchor; }
  /// Ends the automatic configuration.
  void SetConnectedAnchor(Vector2 anchor);
  /// When on, the connected anchor is put where the anchor is as the bodies are first tied. Switching the joint off and
  /// on again keeps it, so that a limb returns to its socket.
  void SetAutoConfigureConnectedAnchor(bool isAutomatic);

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { Reconnect(); }

 protected:
  /// In the space of the bodies, which have no scale.
  struct Anchors {
    Vector2 connected;
    Vector2 own;
  };

  /// Makes the joint from a definition whose bodies are set: A is the connected one.
  virtual b2Joint* Create(const b2JointDef& common, Anchors anchors) = 0;

  b2Joint* Native() const { return _native; }
  Anchors BodyAnchors() const;
  void Reconnect();

 private:
  friend class Rigidbody2D;

  void OnEnable() override { Reconnect(); }
  void OnDisable() override { Disconnect(); }

  void Disconnect();

  Ref<Rigidbody2D> _connectedBody;
  Vector2 _anchor;
  Vector2 _connectedAnchor;
  bool _autoConfigureConnectedAnchor = true;
  bool _enableCollision = false;

  b2Joint* _native = nullptr;
  bool _isConfigured = false;
};

/// Degrees by which a hinged body may be turned from the connected one, counter-clockwise positive.
struct AngleLimits {
  void Describe(Fields& fields);
  friend bool operator==(AngleLimits, AngleLimits) = default;

  float lower = 0;
  float upper = 0;
};

/// Lets the body turn about the anchor.
class HingeJoint2D final : public Joint2D {
 public:
  bool UseLimits() const { return _useLimits; }
  void SetUseLimits(bool useLimits);
  AngleLimits Limits() const { return _limits; }
  void SetLimits(AngleLimits limits);

  void Describe(Fields& fields) override;
  /// Cheap enough for an animation to move the anchors every frame.
  void OnFieldsChanged() override;

 private:
  b2Joint* Create(const b2JointDef& common, Anchors anchors) override;
  void ApplyLimits(b2Joint* joint) const;

  bool _useLimits = false;
  AngleLimits _limits;
};

/// Welds the bodies together at the angle that they have when it takes hold.
class FixedJoint2D final : public Joint2D {
 private:
  b2Joint* Create(const b2JointDef& common, Anchors anchors) override;
};

/// Pulls the anchors toward a distance from each other.
class SpringJoint2D final : public Joint2D {
 public:
  void SetFrequency(float hertz);
  void Describe(Fields& fields) override;

 private:
  b2Joint* Create(const b2JointDef& common, Anchors anchors) override;

  float _distance = 0;
  float _frequency = 1;
  float _dampingRatio = 0.2f;
};

}  // namespace Engine
