#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace Feature::RobotBrain {

/// A tiled picture that scrolls sideways without end. Make it two tiles wider than the screen.
class ParallaxBackground final : public Engine::Component {
 public:
  void MoveX(float value);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override { SetX(0); }
  void SetX(float x);

  Engine::Ref<Engine::RectTransform> _backgroundTransform;
  Engine::Ref<Engine::Image> _image;
};

/// Moves a background by a multiple of what a scroll view's content moves.
class ParallaxBackgroundMover final : public Engine::Component {
 public:
  /// Follows the content from where it is now.
  void Init(Engine::Ref<ParallaxBackground> parallaxBackground);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnFrame() override;
  float ContentX() const;

  Engine::Ref<Engine::ScrollView> _scrollView;
  float _multiplier = 1;
  Engine::Ref<ParallaxBackground> _parallaxBackground;
  float _currentX = 0;
};

}  // namespace Feature::RobotBrain
