/*
 * Polls input once a frame and raises an event when a key combination or a swipe of several
 * fingers is complete. A swipe is judged when a finger ends, from where each followed finger began
 * and where it is now.
 */
#include "debug/menu/GestureDetectors.h"

#include "engine/assets/Fields.h"
#include "engine/render/Screen.h"

namespace Quillfen::DebugMenu::Utilities {

using namespace Engine;

void KeyPressedDetector::Describe(Fields& fields) {
  fields("_keyCode", _keyCode);
  fields("_shiftRequired", _shiftRequired);
  fields("_controlRequired", _controlRequired);
  fields("_altOptionRequired", _altOptionRequired);
  if (fields.IsValidating()) fields.Check(KeyFromName(_keyCode).has_value(), "_keyCode is not the name of a key");
}

void KeyPressedDetector::OnFrame() {
  // A modifier that is not required is not looked at, so holding it does no harm. Either side of
  // the keyboard will do.
  const auto isMet = [](bool isRequired, Key left, Key right) {
    return !isRequired || Input::GetKey(left) || Input::GetKey(right);
  };
  if (Input::GetKeyDown(_key) && isMet(_shiftRequired, Key::LeftShift, Key::RightShift) &&
      isMet(_controlRequired, Key::LeftControl, Key::RightControl) &&
      isMet(_altOptionRequired, Key::LeftAlt, Key::RightAlt)) {
    _onKeyPressed.Raise();
  }
}

void SwipeDetector::Describe(Fields& fields) {
  fields("_swipeScreenDistance", _swipeScreenDistance);
  fields("_fingersCount", _fingersCount);
}

void SwipeDetector::OnFrame() {
  // All fingers move before any is judged, since two may well end their swipe in one frame.
  for (const Touch& touch : Input::Touches()) Follow(touch);
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Ended && IsSwipe()) {
      // Forgets all fingers so that one gesture raises one event: those still down are ignored
      // until they begin anew.
      _touchesOrigin.clear();
      _touchesCurrent.clear();
      _onSwipeDetected.Raise();
    }
    if (!touch.IsOver()) continue;
    _touchesOrigin.erase(touch.fingerId);
    _touchesCurrent.erase(touch.fingerId);
  }
}

void SwipeDetector::Follow(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) _touchesOrigin[touch.fingerId] = touch.position;
  // Following only fingers with an origin gives both maps the same keys, which at() in IsSwipe
  // relies on.
  if (_touchesOrigin.contains(touch.fingerId)) _touchesCurrent[touch.fingerId] = touch.position;
}

bool SwipeDetector::IsSwipe() const {
  // On a 1920 by 1080 screen a distance of 0.5 asks for 540.
  const float threshold = _swipeScreenDistance * std::min(Screen::Size().x, Screen::Size().y);
  int left = 0;
  int right = 0;
  for (const auto& [finger, origin] : _touchesOrigin) {
    const Vector2 travel = _touchesCurrent.at(finger) - origin;
    if (travel.Length() >= threshold && std::abs(travel.x) > std::abs(travel.y)) ++(travel.x < 0 ? left : right);
  }
  // Directions are counted apart, so one finger left and one right do not make two.
  return std::max(left, right) >= _fingersCount;
}

}  // namespace Quillfen::DebugMenu::Utilities
