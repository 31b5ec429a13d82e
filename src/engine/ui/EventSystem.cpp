/*
 * Turns the touches of each frame into calls on handlers. `Press` chooses a finger's objects once,
 * when it lands, and keeps them in a `Pointer`; `Follow` sends moves and the end to those same
 * objects, wherever the finger goes. Handlers can disable this component or cause further events
 * in the middle of a call, so `Send` and the pointer list are ordered to bear that.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TouchGuard.h"
#include "engine/ui/UISystem.h"

namespace Engine {
namespace {

/// How far a finger may slip and still be tapping, in heights of the screen.
constexpr float kDragThreshold = 0.014f;

bool Takes(const IPointerHandler& handler) { return handler.TakesPointer(); }
bool Takes(const IDragHandler& handler) { return handler.TakesDrag(); }

// Climbs from the element hit to the nearest object with an enabled handler that takes the event.
// The choice is by object: `Send` then calls every enabled handler of that kind on it.
template <typename Handler>
Ref<SceneObject> NearestHandler(Ref<UIElement> hit) {
  for (SceneObject* object = hit ? &hit->GetSceneObject() : nullptr; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      const auto* handler = dynamic_cast<Handler*>(component.get());
      if (handler && component->IsActiveAndEnabled() && Takes(*handler)) return object;
    }
  }
  return {};
}

/// The handlers are chosen before the first is called, so that a button which closes its screen still makes its sound.
/// They are listed at the end of `listeners`, which a handler's own events extend and give back in turn, so that its
/// room is kept from event to event.
template <typename Handler, typename Argument>
void Send(std::vector<Ref<Component>>& listeners, Ref<SceneObject> object, void (Handler::*method)(Argument),
          std::type_identity_t<Argument> argument) {
  if (!object) return;
  const std::size_t first = listeners.size();
  for (const auto& component : object->Components()) {
    if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
      listeners.emplace_back(component.get());
  }
  // Goes by index, since a nested `Send` may grow the vector and move its storage. It cuts the
  // list back to its old length before it returns, so the entries here stay in place.
  for (std::size_t i = first; i < listeners.size(); ++i) {
    // A handler that throws is logged and the rest still hear the event; the list is also sure to
    // be cut back below.
    try {
      // The cast of a null pointer is null, so a listener that has become empty is skipped.
      if (auto* handler = dynamic_cast<Handler*>(listeners[i].Get())) (handler->*method)(argument);
    } catch (...) {
      Log::Exception(std::current_exception(), object->Path());
    }
  }
  listeners.resize(first);
}

}  // namespace

Ref<SceneObject> EventSystem::PressTargetAt(Vector2 screen) {
  return NearestHandler<IPointerHandler>(UISystem::Current().Raycast(screen));
}

void EventSystem::Dispatch() {
  _hasClickedThisFrame = false;
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) {
      Press(touch);
    } else {
      Follow(touch);
    }
  }
  if (const Vector2 notches = Input::MouseScroll(); notches != Vector2::Zero()) {
    // Scrolling belongs to no pointer: it goes to whatever lies under the mouse now.
    const Ref<UIElement> hit = UISystem::Current().Raycast(Input::MousePosition());
    if (hit && TouchGuard::Admits(hit->GetSceneObject())) {
      Send(_listeners, NearestHandler<IDragHandler>(hit), &IDragHandler::OnScroll, notches);
    }
  }
}

void EventSystem::OnEnable() {
  _listeners.reserve(kListenerRoom);
  _pointers.reserve(kFingersRoom);
  UISystem::Current().SetEventSystem(this);
}

void EventSystem::OnDisable() {
  // The list is emptied before any handler runs. Fingers still down are then unknown to `Follow`,
  // and stay unheard until they press again.
  for (const Pointer& pointer : std::exchange(_pointers, {})) Release(pointer, false);
}

void EventSystem::Press(const Touch& touch) {
  const Ref<UIElement> hit = UISystem::Current().Raycast(touch.position);
  // A guarded object stops the finger, and nothing hears of it, then or when it is lifted.
  if (!hit || !TouchGuard::Admits(hit->GetSceneObject())) return;
  const Pointer pointer{
      {touch.fingerId, touch.position, {}, touch.position, hit->GetComponentInParent<Canvas>()->GetCamera()},
      NearestHandler<IPointerHandler>(hit),
      NearestHandler<IDragHandler>(hit)};
  // Listed before its handlers run, so that if one of them disables this component, `OnDisable`
  // finds the finger and releases it.
  _pointers.push_back(pointer);
  Send(_listeners, pointer.pressed, &IPointerHandler::OnPointerDown, pointer.event);
  Send(_listeners, pointer.dragged, &IDragHandler::OnPotentialDrag, pointer.event);
}

void EventSystem::Follow(const Touch& touch) {
  const auto found =
      std::ranges::find(_pointers, touch.fingerId, [](const Pointer& each) { return each.event.fingerId; });
  if (found == _pointers.end()) return;
  // Out of the list while its handlers run: they may disable this component.
  Pointer pointer = *found;
  _pointers.erase(found);
  pointer.event.position = touch.position;
  pointer.event.delta = touch.delta;
  const bool isAdmitted = IsAdmitted(pointer);
  if (isAdmitted && touch.delta != Vector2::Zero()) Move(pointer);

  // If a handler disabled this component, `OnDisable` did not see this pointer, so it is released
  // here. Only a touch that ended normally on admitted objects may click.
  if (touch.IsOver() || !IsActiveAndEnabled() || !isAdmitted) {
    Release(pointer, isAdmitted && touch.phase == TouchPhase::Ended);
  } else {
    _pointers.push_back(pointer);
  }
}

bool EventSystem::IsAdmitted(const Pointer& pointer) {
  return (!pointer.pressed || TouchGuard::Admits(*pointer.pressed)) &&
         (!pointer.dragged || TouchGuard::Admits(*pointer.dragged));
}

void EventSystem::Move(Pointer& pointer) {
  if (!pointer.dragged) return;
  if (!pointer.isDragging) {
    // On a screen 1000 pixels high the finger must move 14 pixels from where it landed.
    if (Distance(pointer.event.position, pointer.event.pressPosition) < kDragThreshold * Screen::Size().y) return;
    pointer.isDragging = true;
    if (pointer.pressed != pointer.dragged) {
      // Once dragging starts, another object that was pressed hears the finger go up and is
      // forgotten, so a scroll that began on a button does not click it. An object that is both
      // pressed and dragged keeps its press.
      Send(_listeners, std::exchange(pointer.pressed, {}), &IPointerHandler::OnPointerUp, pointer.event);
    }
    Send(_listeners, pointer.dragged, &IDragHandler::OnBeginDrag, pointer.event);
  }
  Send(_listeners, pointer.dragged, &IDragHandler::OnDrag, pointer.event);
}

void EventSystem::Release(const Pointer& pointer, bool mayClick) {
  Send(_listeners, pointer.pressed, &IPointerHandler::OnPointerUp, pointer.event);
  // A click needs the finger to be lifted over the object it pressed.
  if (mayClick && pointer.pressed && pointer.pressed == PressTargetAt(pointer.event.position)) {
    const bool isButton = static_cast<bool>(pointer.pressed->GetComponent<Button>());
    // Other handlers neither use up the frame's one button click nor are stopped by it.
    if (!isButton || !std::exchange(_hasClickedThisFrame, true)) {
      Send(_listeners, pointer.pressed, &IPointerHandler::OnPointerClick, pointer.event);
    }
  }
  // A finger that never passed the threshold had no `OnBeginDrag`, so it gets no end either.
  if (pointer.isDragging) Send(_listeners, pointer.dragged, &IDragHandler::OnEndDrag, pointer.event);
}

}  // namespace Engine
