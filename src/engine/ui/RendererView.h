#pragma once

#include <vector>

#include "engine/ui/Layout.h"

namespace Engine {

class Renderer;

/// Draws the sprites, particles and other renderers below its object at its own place in the canvas, clipped with it
/// and covered by what comes later. They keep their sorting orders among themselves. A scale of 100 shows a sprite at
/// the size of its picture.
class RendererView final : public LayoutElement {
 public:
  void Arrange() override;
  void Draw(DrawList& list, const CanvasState& state) override;

 private:
  void OnDisable() override;

  void Collect(const SceneObject& object);
  void Release();

  std::vector<Ref<Renderer>> _renderers;
};

}  // namespace Engine
