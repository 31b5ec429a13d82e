#pragma once

#include <memory>
#include <vector>

#include "engine/core/Matrix.h"
#include "engine/core/Memory.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Hears that a transform, or one above it, is moving. It is told once, and again only after somebody has read the
/// transform's place in the world. It should just take note: the move is not over yet.
class ITransformObserver {
 public:
  virtual void OnTransformMoved() = 0;

 protected:
  ~ITransformObserver() = default;
};

/// Where a scene object is, relative to its parent. Every object has exactly one. Rotations are in degrees.
///
/// The passes that move every body's transform touch thousands of them a frame, so the fields lie by use: the world,
/// the flags and the observers share the second cache line, which is all that holding or reading the world touches.
class alignas(kCacheLineBytes) Transform : public Component {
 public:
  virtual Vector2 LocalPosition() const { return _position; }
  virtual void SetLocalPosition(Vector2 position);
  float LocalRotation() const { return _rotation; }
  void SetLocalRotation(float degrees);
  Vector2 LocalScale() const { return _scale; }
  void SetLocalScale(Vector2 scale);

  Vector2 Position() const { return LocalToWorld().origin; }
  void SetPosition(Vector2 position);
  /// Under a mirrored parent a local rotation turns the other way.
  float Rotation() const { return GetWorld().rotation; }
  void SetRotation(float degrees);
  void SetPositionAndRotation(Vector2 position, float degrees);
  /// Puts the transform at a place in the world that it keeps while those above it move, until `Release`. Many can be
  /// placed so at once, in any order, without each move of one above undoing and redoing the others below it. It is for
  /// what the observers follow, so they are not told. Release those above first: `Release` tells those below that the
  /// transform has moved, and works out its local pose from the place of its parent.
  void Hold(Vector2 position, float degrees);
  void Release();
  /// Passes over many transforms ask for their memory some transforms ahead. `Hold` and reading the world touch the
  /// place. `Release` reads the object, and when it drags those below, their list, objects and places: a pass asks
  /// for each of these stages at its own distance, the later nearer, so that each finds what the one before fetched.
  enum class Prefetched { Place, Object, Children, ChildObjects, ChildPlaces };
  void Prefetch(Prefetched stage) const;
  /// The product of the scales up to the root.
  Vector2 WorldScale() const { return GetWorld().scale; }
  /// The directions of the rotation; scale and mirroring play no part.
  Vector2 Right() const { return Vector2::FromAngle(Rotation()); }
  Vector2 Up() const { return Right().Perpendicular(); }

  const Matrix& LocalToWorld() const { return GetWorld().matrix; }
  Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().TransformPoint(local); }
  Vector2 InverseTransformPoint(Vector2 world) const { return LocalToWorld().Inverse().TransformPoint(world); }

  /// Null at the root. The hierarchy itself belongs to the scene objects.
  Transform* Parent() const;

  /// The observer must be removed before it ends.
  void AddObserver(ITransformObserver& observer);
  void RemoveObserver(ITransformObserver& observer);

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { MarkMoved(); }

 protected:
  /// Forgets the place in the world of this transform and of all below it.
  void MarkMoved();

 private:
  friend class SceneObject;

  struct World {
    Matrix matrix;
    Vector2 scale{1, 1};
    float rotation = 0;
    /// Whether the matrix is that of `Compose(origin, rotation, scale)`: no parent is mirrored or unevenly scaled.
    bool isComposed = true;
  };

  const World& GetWorld() const {
    if (_isWorldStale) UpdateWorld();
    return _world;
  }
  void UpdateWorld() const;

  float _rotation = 0;
  mutable World _world;
  mutable bool _isWorldStale = true;
  /// Whether a child may have read its place since this one last moved. Only a move of this one clears it.
  mutable bool _hasFreshChild = false;
  bool _isHeld = false;
  // Nearly every transform has no observer or one, so the first is kept here.
  ITransformObserver* _firstObserver = nullptr;
  std::unique_ptr<std::vector<ITransformObserver*>> _moreObservers;
  Vector2 _position;
  Vector2 _scale{1, 1};
};

}  // namespace Engine
