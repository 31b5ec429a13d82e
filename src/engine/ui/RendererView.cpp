/*
 * Takes over the drawing of the renderers below an object. Arrange rebuilds the list in sort
 * order, and Draw follows that list without walking the tree again. A renderer is marked as drawn
 * elsewhere while it is listed, and Release takes the mark off.
 */
#include "engine/ui/RendererView.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void RendererView::Arrange() {
  // Released before collecting, so that a renderer that has left the tree loses its mark and none
  // is listed twice.
  Release();
  Collect(GetSceneObject());
  std::ranges::sort(_renderers, {}, [](const Ref<Renderer>& renderer) { return renderer->SortKey(); });
}

void RendererView::Draw(DrawList& list, const CanvasState&) {
  for (const Ref<Renderer>& renderer : _renderers) {
    if (renderer && renderer->IsActiveAndEnabled()) renderer->Draw(list);
  }
}

void RendererView::OnDisable() {
  Release();
  LayoutElement::OnDisable();
}

void RendererView::Collect(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    auto* renderer = dynamic_cast<Renderer*>(component.get());
    if (!renderer || dynamic_cast<Canvas*>(renderer)) continue;
    renderer->SetDrawnElsewhere(true);
    _renderers.emplace_back(renderer);
  }
  for (const auto& child : object.Children()) Collect(*child);
}

void RendererView::Release() {
  for (const Ref<Renderer>& renderer : _renderers) {
    if (renderer) renderer->SetDrawnElsewhere(false);
  }
  _renderers.clear();
}

}  // namespace Engine
