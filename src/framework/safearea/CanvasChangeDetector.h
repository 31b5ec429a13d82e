#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace QuillfenModules::SafeArea {

/// Tells when its canvas has changed its size, scale or place, or the screen has turned. Its first frame counts too.
class CanvasChangeDetector final : public Engine::Component {
 public:
  /// Adds one to the canvas's object if it has none.
  static Engine::Ref<CanvasChangeDetector> GetDetector(const Engine::Canvas& canvas);

  Engine::Event<> OnChanged;

 private:
  void OnFrame() override;

  Engine::Vector2 m_previousCanvasSize;
  Engine::Vector2 m_previousCanvasScale;
  Engine::Vector2 m_previousCanvasPosition;
  std::optional<Engine::ScreenOrientation> m_previousScreenOrientation;
};

}  // namespace QuillfenModules::SafeArea
