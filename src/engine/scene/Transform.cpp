/*
 * Holds a local pose and a cached world pose that is worked out only when needed. A change of the
 * local pose marks the cache stale, tells the observers and goes down to those children that have
 * read this transform since; UpdateWorld later rebuilds the cache from the parent's. Hold and
 * Release offer a shortcut for frequent moves: Hold writes the world pose directly, and Release
 * derives the local pose from it once at the end.
 */
#include "engine/scene/Transform.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Mirroring on one axis turns the sense of rotation around; on both it does not. Thus (-1, 1)
// gives -1, while (-1, -1) gives 1, as does a scale with a zero in it.
float Handedness(Vector2 scale) { return scale.x * scale.y < 0 ? -1.0f : 1.0f; }

}  // namespace

void Transform::Describe(Fields& fields) {
  fields("position", _position);
  fields("rotation", _rotation);
  fields("scale", _scale);
}

Transform* Transform::Parent() const {
  const SceneObject* parent = GetSceneObject().Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(Vector2 position) {
  if (_position == position) return;
  _position = position;
  MarkMoved();
}

void Transform::SetLocalRotation(float degrees) {
  if (_rotation == degrees) return;
  _rotation = degrees;
  MarkMoved();
}

void Transform::SetLocalScale(Vector2 scale) {
  if (_scale == scale) return;
  _scale = scale;
  MarkMoved();
}

void Transform::SetPosition(Vector2 position) {
  const Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(float degrees) {
  const Transform* parent = Parent();
  // The inverse of the sum in UpdateWorld. Under a parent at 30 degrees mirrored on one axis, a
  // target of 50 gives (50 - 30) * -1 = -20, and back again 30 + -20 * -1 = 50.
  SetLocalRotation(parent ? (degrees - parent->Rotation()) * Handedness(parent->WorldScale()) : degrees);
}

void Transform::SetPositionAndRotation(Vector2 position, float degrees) {
  SetPosition(position);
  SetRotation(degrees);
}

// The first observer has a field of its own, so the vector is allocated only for a second one.
void Transform::AddObserver(ITransformObserver& observer) {
  if (!_firstObserver) {
    _firstObserver = &observer;
    return;
  }
  if (!_moreObservers) _moreObservers = std::make_unique<std::vector<ITransformObserver*>>();
  _moreObservers->push_back(&observer);
}

void Transform::RemoveObserver(ITransformObserver& observer) {
  if (_moreObservers) std::erase(*_moreObservers, &observer);
  if (_firstObserver != &observer) return;
  _firstObserver = nullptr;
  if (!_moreObservers || _moreObservers->empty()) return;
  // The next in line moves up, because MarkMoved looks at the others only if there is a first.
  _firstObserver = _moreObservers->front();
  _moreObservers->erase(_moreObservers->begin());
}

void Transform::Hold(Vector2 position, float degrees) {
  // A stale world's scale may be out of date; and only a composed matrix follows from the pose alone.
  if (_isHeld || _isWorldStale || !_world.isComposed) {
    SetPositionAndRotation(position, degrees);
    // Brings the world up to date, so that the next Hold can take the short way if the matrix is a
    // composed one.
    GetWorld();
    return;
  }
  // From here until Release the local pose lags behind the world, and MarkMoved leaves this
  // transform alone.
  _isHeld = true;
  _world.matrix = Matrix::Compose(position, degrees, _world.scale);
  _world.rotation = degrees;
}

void Transform::Release() {
  if (!std::exchange(_isHeld, false)) return;
  // Hold told no children, so those that have read this world are marked now.
  if (std::exchange(_hasFreshChild, false)) {
    for (const auto& child : GetSceneObject().Children()) child->GetTransform().MarkMoved();
  }
  if (const Transform* parent = Parent()) {
    const World& above = parent->GetWorld();
    // This world stays fresh without passing through UpdateWorld, so the parent must be told here,
    // or its next move would not reach this transform.
    parent->_hasFreshChild = true;
    // A composed place has a parent that is neither mirrored nor unevenly scaled.
    const Vector2 local = above.matrix.Inverse().TransformPoint(_world.matrix.origin);
    // LocalPosition() may add an offset to `_position`, which has to come off again. For a local
    // place of 10, with LocalPosition() at 5 and `_position` at 3, the offset is 2 and 8 is
    // stored.
    _position = local - (LocalPosition() - _position);
    _rotation = _world.rotation - above.rotation;
  } else {
    _position = _world.matrix.origin - (LocalPosition() - _position);
    _rotation = _world.rotation;
  }
}

// Meant to be called in stages, with time between them: each reads memory that an earlier one
// asked for, from the object to its list of children, to the child objects, to their transforms.
void Transform::Prefetch(Prefetched stage) const {
  if (stage == Prefetched::Place) {
    __builtin_prefetch(&_world);
    return;
  }
  const SceneObject& object = GetSceneObject();
  if (stage == Prefetched::Object) {
    __builtin_prefetch(&object);
  } else if (!_hasFreshChild) {
    return;  // Release drags nobody.
  } else if (stage == Prefetched::Children) {
    __builtin_prefetch(object.Children().data());
  } else {
    for (const auto& child : object.Children()) {
      const void* next = stage == Prefetched::ChildObjects ? static_cast<const void*>(child.get())
                                                           : static_cast<const void*>(&child->GetTransform()._world);
      __builtin_prefetch(next);
    }
  }
}

void Transform::MarkMoved() {
  // Reading a transform reads all above it, so everything below a stale one is stale already. A held one stays.
  if (_isWorldStale || _isHeld) return;
  // Further moves return above until the world is read again, so observers hear once of a series
  // of moves and not of each.
  _isWorldStale = true;
  if (_firstObserver) {
    _firstObserver->OnTransformMoved();
    if (_moreObservers) {
      for (ITransformObserver* observer : *_moreObservers) observer->OnTransformMoved();
    }
  }
  // Children that nobody has read since are stale already, and so is all below them.
  if (!std::exchange(_hasFreshChild, false)) return;
  for (const auto& child : GetSceneObject().Children()) child->GetTransform().MarkMoved();
}

void Transform::UpdateWorld() const {
  const Matrix local = Matrix::Compose(LocalPosition(), _rotation, _scale);
  if (const Transform* parent = Parent()) {
    const World& above = parent->GetWorld();
    parent->_hasFreshChild = true;
    // Uneven or mirrored scale above can skew the matrix, so that position, rotation and scale no
    // longer describe it. Under (2, 2) a child is composed if its parent is, even with a scale of
    // (3, 1) itself; its own children then are not.
    const bool isEven = above.scale.x == above.scale.y && above.scale.x > 0;
    _world = {above.matrix * local, above.scale * _scale, above.rotation + _rotation * Handedness(above.scale),
              above.isComposed && isEven};
  } else {
    _world = {local, _scale, _rotation, true};
  }
  _isWorldStale = false;
}

}  // namespace Engine
