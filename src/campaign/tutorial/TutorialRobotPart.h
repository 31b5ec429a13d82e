#pragma once

#include <string>

#include "engine/ui/RectTransform.h"

namespace Engine {
class Animator;
}

namespace Feature::Tutorial {

/// A piece of the robot that lies about until it is dragged to its place.
class TutorialRobotPart final : public Engine::Component {
 public:
  /// Answers whether the finger has taken hold of it.
  bool BeginDrag(Engine::Vector2 screenPosition, const Engine::Camera* camera);
  void Drag(Engine::Vector2 screenPosition, const Engine::Camera* camera);
  /// Installs it if it is near enough to its place, and otherwise puts it back.
  void EndDrag(Engine::Vector2 screenPosition, const Engine::Camera* camera);
  void CancelDrag();

  bool IsInstalled() const { return _isInstalled; }
  const Engine::RectTransform& Target() const { return *_targetTransform; }

  /// Optional. It draws the eye to a skeleton part when its turn comes.
  Engine::Ref<Engine::Animator> Animator;
  /// Goes in last, and brings the robot to life.
  bool IsSkeleton = false;
  bool IsHead = false;
  std::string AnalyticsId;

 private:
  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  float DistanceToTarget(Engine::Vector2 position) const;

  /// The installed picture. It shares the part's parent and anchors.
  Engine::Ref<Engine::RectTransform> _targetTransform;
  float _targetDistance = 150;

  Engine::Ref<Engine::RectTransform> _transform;
  Engine::Ref<Engine::RectTransform> _parent;
  bool _isInstalled = false;
  bool _isDragging = false;
  Engine::Vector2 _dragOffset;
  Engine::Vector2 _initialPosition;
  float _initialRotation = 0;
  Engine::Vector2 _initialScale;
};

}  // namespace Feature::Tutorial
