#pragma once

#include "engine/ui/RectTransform.h"

namespace Feature::RobotSkillTree {

/// Scrolls with its parent until it reaches a marker on the left, and waits there.
class StickyElementLeft final : public Engine::Component {
 public:
  /// Takes the present place as its own.
  void Init();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnLateFrame() override;

  Engine::Ref<Engine::RectTransform> _selfTransform;
  Engine::Ref<Engine::RectTransform> _leftmostMarker;
  bool _isSticky = false;
  Engine::Ref<Engine::RectTransform> _originMarker;
};

}  // namespace Feature::RobotSkillTree
