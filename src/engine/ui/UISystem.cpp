/*
 * Keeps the lists of canvases and layout elements and runs layout, input and hit tests over them.
 * Drawing and raycasts share one sort, walked backwards for a raycast so that the finger meets
 * what is drawn last first. Layout fits the canvases before it arranges the elements inside them.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"

namespace Engine {

UISystem::UISystem() {
  Input::Touches();  // Makes the input's system now, so that it has begun the frame before anybody reads it.
  _sortedCanvases.reserve(kCanvasesRoom);
}

namespace {

void SortForDrawing(std::vector<Canvas*>& canvases) {
  std::ranges::sort(canvases, {}, [](const Canvas* canvas) {
    const Ref<Camera> camera = canvas->GetCamera();
    // The camera's depth decides before the canvas's own key. A canvas without a camera gets
    // infinity and so lies in front.
    return std::pair(camera ? camera->Depth() : Math::kInfinity, canvas->SortKey());
  });
}

}  // namespace

std::vector<Canvas*> UISystem::SortedCanvases() const {
  std::vector<Canvas*> sorted = _canvases;
  SortForDrawing(sorted);
  return sorted;
}

Ref<UIElement> UISystem::Raycast(Vector2 screen) const {
  _sortedCanvases.assign(_canvases.begin(), _canvases.end());
  SortForDrawing(_sortedCanvases);
  for (auto canvas = _sortedCanvases.rbegin(); canvas != _sortedCanvases.rend(); ++canvas) {
    if (UIElement* hit = (*canvas)->Raycast(screen)) return hit;
  }
  return {};
}

void UISystem::DispatchInput() {
  if (_events && _events->IsActiveAndEnabled()) _events->Dispatch();
}

void UISystem::Layout() {
  FitCanvases();
  // Arrange must not enable or disable layout elements, since Add and Remove change the list being
  // walked.
  for (const Arranged& arranged : _arranged) arranged.element->Arrange();
}

void UISystem::Add(LayoutElement& element) {
  int depth = 0;
  for (const SceneObject* object = &element.GetSceneObject(); object; object = object->Parent()) ++depth;
  // Goes behind its equals: a 2 added to depths 3, 2, 1 lands between 2 and 1.
  _arranged.insert(std::ranges::upper_bound(_arranged, depth, std::greater(), &Arranged::depth), {depth, &element});
}

void UISystem::Remove(LayoutElement& element) {
  std::erase_if(_arranged, [&](const Arranged& arranged) { return arranged.element == &element; });
}

void UISystem::FitCanvases() {
  for (Canvas* canvas : _canvases) canvas->FitToView();
}

}  // namespace Engine
