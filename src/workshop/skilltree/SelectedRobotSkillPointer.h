#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIElement.h"

namespace Feature::RobotSkillTree {

/// The frame that glides to the selected skill. It must be anchored like the nodes.
class SelectedRobotSkillPointer final : public Engine::Component {
 public:
  /// Without a target it fades away.
  void MoveTo(const Engine::RectTransform* target);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override { _canvasGroup->SetAlpha(0); }
  void StopAnimations();
  void FadeTo(float alpha);
  void GlideTo(Engine::Vector2 anchoredPosition);

  Engine::Ref<Engine::RectTransform> _selfTransform;
  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
  Engine::Ease _movementEasing = Engine::Ease::Linear;
  Engine::Ease _fadingEasing = Engine::Ease::Linear;
  float _fadingDuration = 0.25f;
  float _movementDuration = 0.5f;
  bool _isVisible = false;
};

}  // namespace Feature::RobotSkillTree
