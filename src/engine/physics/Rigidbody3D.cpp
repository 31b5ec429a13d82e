/*
 * Turns the force gathered since the last step into velocity and then position, which it splits
 * between the transform's x and y and a depth kept here.
 */
#include "engine/physics/Rigidbody3D.h"

#include <utility>
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/scene/Transform.h"

namespace Engine {

void Rigidbody3D::Describe(Fields& fields) {
  fields("mass", _mass);
  fields.Check(_mass > 0, "mass must be above 0");
}

Vector3 Rigidbody3D::Position() const { return Vector3(GetTransform().Position(), _depth); }

void Rigidbody3D::OnPhysicsStep() {
  // Emptying the force makes each push count for one step; the new velocity already drives the
  // move below.
  _velocity += std::exchange(_force, {}) / _mass * Clock::FrameTime();
  const Vector3 position = Position() + _velocity * Clock::FrameTime();
  GetTransform().SetPosition(position.XY());
  _depth = position.z;
}

}  // namespace Engine
