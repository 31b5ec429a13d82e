#pragma once

#include <vector>

#include "engine/scene/Transform.h"

namespace Feature::Gameplay {

/// Mirrors the rig's pictures when the fighter turns. The bodies are never mirrored; the clips pose them for each side.
class RagdollFlipping final : public Engine::Component {
 public:
  bool LooksLeft() const { return _looksLeft; }
  void SetLookLeft(bool left, bool force);

  void Describe(Engine::Fields& fields) override;

 private:
  struct SideRotationTarget {
    void Describe(Engine::Fields& fields);

    Engine::Ref<Engine::Transform> Target;
    Engine::Vector2 RightPos;
    Engine::Vector2 LeftPos;
  };

  void OnStart() override { SetLookLeft(false, true); }

  std::vector<Engine::Ref<Engine::Transform>> _flipTargets;
  std::vector<SideRotationTarget> _flipPositionTargets;
  bool _looksLeft = false;
};

}  // namespace Feature::Gameplay
