#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Runtime.h"

namespace Engine {

class Canvas;
class EventSystem;
class LayoutElement;
class UIElement;

/// Keeps the enabled canvases fitted and laid out, and finds what lies under a finger.
class UISystem final : public System {
 public:
  static UISystem& Current() { return Runtime::Get<UISystem>(); }

  UISystem();

  /// In the order of drawing.
  std::vector<Canvas*> SortedCanvases() const;
  /// The frontmost raycast target of all the canvases at a point of the screen.
  Ref<UIElement> Raycast(Vector2 screen) const;

  void BeginFrame() override { FitCanvases(); }
  void DispatchInput() override;
  /// Runs every frame; call it sooner to read sizes that depend on what has just changed.
  void Layout() override;

  // What is enabled, kept up by the components themselves.
  void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
  void Add(LayoutElement& element);
  void Remove(LayoutElement& element);
  void SetEventSystem(Ref<EventSystem> events) { _events = events; }

 private:
  struct Arranged {
    int depth = 0;
    LayoutElement* element = nullptr;
  };

  void FitCanvases();

  std::vector<Canvas*> _canvases;
  /// Kept from raycast to raycast, so that following a finger asks for no memory.
  mutable std::vector<Canvas*> _sortedCanvases;
  static constexpr std::size_t kCanvasesRoom = 64;
  std::vector<Arranged> _arranged;  ///< The deepest first, because a group's size follows from its children's.
  Ref<EventSystem> _events;
};

}  // namespace Engine
