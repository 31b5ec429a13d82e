#pragma once

// For this folder's source files only.
#include <box2d/box2d.h>

#include "engine/core/Matrix.h"

namespace Engine {

inline b2Vec2 ToBox2D(Vector2 vector) { return {vector.x, vector.y}; }
inline Vector2 FromBox2D(b2Vec2 vector) { return {vector.x, vector.y}; }
inline Matrix FromBox2D(const b2Transform& pose) {
  return {{pose.q.c, pose.q.s}, {-pose.q.s, pose.q.c}, FromBox2D(pose.p)};
}

/// The component that a fixture or a joint was made for.
template <typename T>
T& OwnerOf(auto& thing) {
  return *reinterpret_cast<T*>(thing.GetUserData().pointer);
}

}  // namespace Engine
