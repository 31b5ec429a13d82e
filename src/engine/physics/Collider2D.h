#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Shape.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

class b2Body;
class b2Fixture;

namespace Engine {

class ContactListener;
class PhysicsWorld;
class Rigidbody2D;

/// Part of the shape of the nearest `Rigidbody2D` on or above its object, or of the fixed scenery if there is none. It
/// takes its object's layer when it is enabled. It is rebuilt, and its touches start anew, whenever it moves relative
/// to its body: give one that keeps moving a kinematic body of its own.
class Collider2D : public Component, private ITransformObserver {
 public:
  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool isTrigger);
  float Friction() const { return _friction; }
  /// Holds at once, for the touches that have begun as well.
  void SetFriction(float friction);
  Vector2 Offset() const { return _offset; }
  Layer GetLayer() const { return _layer; }
  const Ref<Rigidbody2D>& AttachedRigidbody() const { return _rigidbody; }
  /// In the world. An empty rectangle at the object while the collider is disabled.
  Rect Bounds() const;

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override;

  // For the rest of the physics.
  struct Listener {
    Ref<Component> component;
    ContactListener* listener;
  };
  std::span<const Listener> Listeners();
  Rect SimulatedBounds() const;
  float DistanceTo(Vector2 point) const;
  std::optional<ShapeHit> Cast(Vector2 origin, Vector2 direction, float distance, float radius) const;
  /// Where casts from one point start in the body, and which of the first shapes already touch them there.
  struct CastStart {
    Vector2 local;
    float radius = 0;
    std::uint64_t covered = 0;
  };
  CastStart StartCast(Vector2 origin, float radius) const;
  /// The same as `Cast` from the start's point, for several casts from there.
  std::optional<ShapeHit> Cast(const CastStart& start, Vector2 direction, float distance) const;
  bool IsIgnoring(const Collider2D& other) const;
  void SetIgnoring(Collider2D& other, bool ignore);

 protected:
  /// `placement` leads from the collider's offset in its own object to the space of its body.
  virtual void AddShapes(std::vector<Shape>& shapes, const Matrix& placement) const = 0;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;

  void OnEnable() override;
  void OnDisable() override { Detach(); }
  void OnDestroy() override { Detach(); }
  void OnTransformMoved() override;

  void NoteMoved();
  void FollowTransform();
  Matrix PlacementInBody() const;
  void AttachIfOwnedBy(Rigidbody2D& rigidbody);
  void Attach();
  void Detach();
  void CreateFixture(const Shape& shape);
  void SetListed(bool isListed);

  Vector2 _offset;
  bool _isTrigger = false;
  float _friction = 0.4f;
  float _bounciness = 0;

  PhysicsWorld* _world = nullptr;
  b2Body* _body = nullptr;
  Ref<Rigidbody2D> _rigidbody;
  Layer _layer;
  Matrix _placement;
  std::vector<Shape> _shapes;
  std::vector<b2Fixture*> _fixtures;
  std::vector<Ref<Collider2D>> _ignored;
  std::vector<Listener> _listeners;
  size_t _componentsSearched = 0;
  bool _sharesObjectWithBody = false;
  bool _isListed = false;
  bool _isMoved = false;
};

class BoxCollider2D final : public Collider2D {
 public:
  Vector2 Size() const { return _size; }
  void SetSize(Vector2 size);
  void Describe(Fields& fields) override;

 private:
  void AddShapes(std::vector<Shape>& shapes, const Matrix& placement) const override;

  Vector2 _size{1, 1};
};

/// Stays round under an uneven scale, of which it takes the larger part.
class CircleCollider2D final : public Collider2D {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);
  void Describe(Fields& fields) override;

 private:
  void AddShapes(std::vector<Shape>& shapes, const Matrix& placement) const override;

  float _radius = 0.5f;
};

/// A box whose two short sides are half circles.
class CapsuleCollider2D final : public Collider2D {
 public:
  Vector2 Size() const { return _size; }
  void Describe(Fields& fields) override;

 private:
  void AddShapes(std::vector<Shape>& shapes, const Matrix& placement) const override;

  Vector2 _size{0.5f, 1};
};

/// Any outline that does not cross itself, wound either way.
class PolygonCollider2D final : public Collider2D {
 public:
  void Describe(Fields& fields) override;

 private:
  void AddShapes(std::vector<Shape>& shapes, const Matrix& placement) const override;

  std::vector<Vector2> _points;
};

}  // namespace Engine
