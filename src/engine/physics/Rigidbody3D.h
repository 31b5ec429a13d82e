#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A point mass in space, without weight or collisions. Its object shows its x and y.
class Rigidbody3D final : public Component {
 public:
  void Describe(Fields& fields) override;

  Vector3 Position() const;
  Vector3 Velocity() const { return _velocity; }
  /// Acts for the length of the next step.
  void AddForce(Vector3 force) { _force += force; }

 private:
  void OnPhysicsStep() override;

  float _mass = 1;
  float _depth = 0;
  Vector3 _velocity;
  Vector3 _force;
};

}  // namespace Engine
