#pragma once

#include "engine/ui/RectTransform.h"

namespace Feature::Tutorial {

/// Covers its parent with an area of a fixed width, scaled evenly; the height follows the parent's shape.
class ScreenScale final : public Engine::Component {
 private:
  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void OnFrame() override;

  float _targetWidth = 1920;
  Engine::Ref<Engine::RectTransform> _transform;
  Engine::Ref<Engine::RectTransform> _parent;
};

}  // namespace Feature::Tutorial
