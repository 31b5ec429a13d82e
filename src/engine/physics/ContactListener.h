#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace Engine {

class Collider2D;

/// A touch of two solid colliders, as one of them sees it.
struct Collision2D {
  Ref<Collider2D> own;
  Ref<Collider2D> other;
  // These three are known only when the touch begins.
  Vector2 point;
  Vector2 normal;            ///< Away from the other collider.
  Vector2 relativeVelocity;  ///< Of the other body, before the impact.
};

/// Makes an enabled component hear about the colliders on its object, and about those attached to its object's body.
/// The calls come after the world's step, so they may create, change and destroy anything.
class ContactListener {
 public:
  virtual void OnCollisionEnter(const Collision2D&) {}
  virtual void OnCollisionExit(const Collision2D&) {}
  /// Both sides hear these when either collider is a trigger.
  virtual void OnTriggerEnter(Collider2D& /*other*/) {}
  virtual void OnTriggerExit(Collider2D& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace Engine
