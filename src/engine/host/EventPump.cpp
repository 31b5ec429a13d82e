/*
 * Drains SDL's queue and passes each event on to the runtime, the graphics or the input feed.
 * Mouse and finger positions both become shares of the window and then screen pixels with y up, so
 * the input sees one coordinate system. The list of fingers lasts from one call to the next and
 * gives each touch a small, steady number.
 */
#include "engine/host/EventPump.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/input/InputFeed.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

// Other buttons give nothing, and `HandleMouse` then drops the event.
std::optional<MouseButton> ToMouseButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Primary;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Secondary;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

/// From shares of the window, counted from its top left.
Vector2 ShareToScreen(Vector2 share) { return Vector2{share.x, 1 - share.y} * Screen::Size(); }

}  // namespace

void EventPump::Pump() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
}

void EventPump::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return _runtime.RequestQuit();
    case SDL_WINDOWEVENT:
      return HandleWindow(event);
    case SDL_RENDER_DEVICE_RESET:
      return Graphics::Current().ForgetTextures();
    case SDL_KEYDOWN:
      return InputFeed::KeyDown(static_cast<Key>(event.key.keysym.sym));
    case SDL_KEYUP:
      return InputFeed::KeyUp(static_cast<Key>(event.key.keysym.sym));
    case SDL_TEXTINPUT:
      return InputFeed::Text(event.text.text);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      return HandleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event);
    default:
      return;
  }
}

void EventPump::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The size is asked of the window, since the event carries it in points, which differ from
      // pixels on a dense display.
      return Screen::SetSize(_window.PixelSize().x, _window.PixelSize().y);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return _runtime.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Without focus the window may never hear of a release, so whatever is held is let go before
      // the runtime learns of the loss. A finger that stays down is then unknown, and its moves
      // are ignored until it touches anew.
      InputFeed::ReleaseAll();
      _fingers.clear();
      return _runtime.SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      return _runtime.SetPaused(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return _runtime.SetPaused(false);
    default:
      return;
  }
}

void EventPump::HandleMouse(const SDL_Event& event) const {
  if (event.type == SDL_MOUSEMOTION) return InputFeed::MouseMove(ToScreen(event.motion.x, event.motion.y));
  if (event.type == SDL_MOUSEWHEEL) return InputFeed::MouseScroll({event.wheel.preciseX, event.wheel.preciseY});
  // `event.button` may be read only now that motion and wheel events have returned, because the
  // event is a union.
  if (const auto button = ToMouseButton(event.button.button)) {
    const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? InputFeed::MouseDown : InputFeed::MouseUp;
    feed(*button, ToScreen(event.button.x, event.button.y));
  }
}

void EventPump::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // Fingers on a trackpad move the mouse; they are not on the screen.
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

  auto finger = std::ranges::find_if(_fingers, [&](const Finger& known) {
    return known.isDown && known.device == touch.touchId && known.id == touch.fingerId;
  });
  // Only a touch-down may claim a place; a move or a lift of an unknown finger is dropped.
  if (finger == _fingers.end()) {
    if (event.type != SDL_FINGERDOWN) return;
    // The first free place is used again. If fingers 0 and 1 are down and 0 lifts, the next touch
    // becomes 0 while the other stays 1. For that reason a lifted finger is marked and not erased,
    // which would shift the numbers after it.
    finger = std::ranges::find(_fingers, false, &Finger::isDown);
    // Adding may move the list in memory, so the iterator is taken from `emplace`.
    if (finger == _fingers.end()) finger = _fingers.emplace(finger);
  }
  *finger = {touch.touchId, touch.fingerId, event.type != SDL_FINGERUP};

  const auto number = static_cast<int>(finger - _fingers.begin());
  const Vector2 position = ShareToScreen({touch.x, touch.y});
  if (event.type == SDL_FINGERDOWN) return InputFeed::TouchDown(number, position);
  if (event.type == SDL_FINGERUP) return InputFeed::TouchUp(number, position);
  InputFeed::TouchMove(number, position);
}

Vector2 EventPump::ToScreen(int windowX, int windowY) const {
  // The mouse comes in whole points, and the half aims at the middle of one. In a window 100
  // points wide, x = 0 gives a share of 0.005, which is pixel 1 on a screen 200 pixels wide.
  const Vector2 middleOfPoint = Vector2(Vector2Int{windowX, windowY}) + Vector2{0.5f, 0.5f};
  return ShareToScreen(middleOfPoint / Vector2(_window.PointSize()));
}

}  // namespace Engine
