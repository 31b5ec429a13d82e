#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

namespace Testing {

struct RenderContent {
  RenderContent() {
    content.Write("Square.svg", R"(<svg viewBox="0 0 100 100"><rect width="100" height="100" fill="#ffffff"/></svg>)");
    // Red on the left and blue on the right, standing on its bottom left corner.
    content.Write("Flag.svg", R"(<svg viewBox="0 0 100 50" data-pivot="0 50" data-ppu="50">
        <rect width="50" height="50" fill="#ff0000"/><rect x="50" width="50" height="50" fill="#0000ff"/></svg>)");
    content.Write("Frame.svg", R"(<svg viewBox="0 0 100 100" data-border="25 25 25 25">
        <rect width="100" height="100" fill="#ff0000"/><rect x="20" y="20" width="60" height="60" fill="#0000ff"/></svg>)");
  }

  TempFolder content;
};

/// A small screen that shows ten world units from top to bottom, around the origin.
class RenderTest : protected RenderContent, public EngineTest {
 protected:
  RenderTest() : EngineTest({.contentFolder = content.Path(), .size = {400, 200}}) {}

  void Capture() { frame = graphics.CaptureFrame(); }

  /// The captured pixel at a point in the world, as 0xrrggbb.
  int ColorAt(float x, float y) const {
    const Engine::Vector2 point = camera->WorldToScreenPoint({x, y});
    const Engine::Pixel pixel = frame.At(static_cast<int>(point.x), frame.height - 1 - static_cast<int>(point.y));
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
  }

  Engine::Graphics& graphics = Engine::Graphics::Current();
  Engine::Ref<Engine::Camera> camera = Spawn(R"({"Camera": {}})")->GetComponent<Engine::Camera>();
  Engine::Bitmap frame;
};

constexpr int kBlack = 0x000000;
constexpr int kRed = 0xff0000;
constexpr int kGreen = 0x00ff00;
constexpr int kBlue = 0x0000ff;
constexpr int kWhite = 0xffffff;

}  // namespace Testing
