#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Collider2D;
}

namespace Jointwell {

/// Makes two sets of colliders, such as the limbs of one rig, pass through each other. It is never undone.
class DisableCollider2D final : public Engine::Component {
 public:
  enum class Target { ThisColliders, ThisAndChildrenColliders, ChildrenColliders };

  void Describe(Engine::Fields& fields) override;

  Target target1 = Target::ChildrenColliders;
  Target target2 = Target::ChildrenColliders;

 private:
  void OnCreate() override { Apply(); }
  void OnFrame() override;

  void Apply();
  std::vector<Engine::Ref<Engine::Collider2D>> CollidersOf(Target target) const;

  Target currentTarget1 = target1;
  Target currentTarget2 = target2;
};

}  // namespace Jointwell
