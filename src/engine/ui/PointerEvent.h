#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace Engine {

class Camera;

/// One finger on the interface. Positions are pixels from the bottom left of the screen.
struct PointerEvent {
  int fingerId = 0;
  Vector2 position;
  Vector2 delta;  ///< Since the last frame.
  Vector2 pressPosition;
  /// Draws the canvas that was pressed; empty for one in screen space.
  Ref<Camera> camera;
};

// A component implements these to hear fingers. They go to the nearest object, from the raycast target upwards, that
// has a handler of the kind, and stay with that object until the finger is lifted.

class IPointerHandler {
 public:
  /// While false, fingers go to the handler further up.
  virtual bool TakesPointer() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Also when the touch is cancelled, or becomes a drag of another object.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After `OnPointerUp`, if the finger was lifted over the same object.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~IPointerHandler() = default;
};

class IDragHandler {
 public:
  virtual bool TakesDrag() const { return true; }
  /// A finger has come down that may go on to drag.
  virtual void OnPotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// The mouse's wheel has turned over it.
  virtual void OnScroll(Vector2 /*notches*/) {}

 protected:
  ~IDragHandler() = default;
};

}  // namespace Engine
