#pragma once

#include <optional>

#include "engine/ui/PointerEvent.h"
#include "engine/ui/UIElement.h"

namespace Engine {

/// A window on a larger child. The content follows a finger, glides on after it, and springs back from beyond its ends.
/// Content that is smaller than the window rests where its own pivot says: at the left for 0, in the middle for 0.5.
class ScrollView final : public UIElement, public IDragHandler {
 public:
  Ref<RectTransform> Content() const { return _content; }
  RectTransform& Viewport() const { return GetRectTransform(); }
  bool IsHorizontal() const { return _horizontal; }
  void SetHorizontal(bool scrolls) { _horizontal = scrolls; }
  bool IsVertical() const { return _vertical; }
  void SetVertical(bool scrolls) { _vertical = scrolls; }
  void StopMovement() { _velocity = {}; }

  bool ClipsContent() const override { return true; }
  bool IsRaycastTarget() const override { return true; }
  bool TakesDrag() const override { return _horizontal || _vertical; }
  void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(Vector2 notches) override;
  void Describe(Fields& fields) override;

 private:
  struct Drag {
    int fingerId = 0;
    Vector2 grip;  ///< From the finger to the content's position.
    Vector2 lastPosition;
  };

  void OnLateFrame() override;
  void OnDisable() override;

  /// How far the content would be beyond its ends at this position.
  Vector2 Overshoot(Vector2 position) const;
  /// Moves it along the axes that scroll.
  void MoveContent(Vector2 position) const;
  void Glide(float seconds);

  Ref<RectTransform> _content;
  bool _horizontal = false;
  bool _vertical = true;

  std::optional<Drag> _drag;
  Vector2 _velocity;
};

}  // namespace Engine
