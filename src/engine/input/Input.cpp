/*
 * Turns a queue of player events into answers that hold still for a whole frame. InputFeed wraps
 * each event in a closure and queues it; BeginFrame clears the last frame's changes, then runs
 * closures from the front until one answers false. That one and all behind it wait, so order is
 * kept and a quick press and release fall into different frames. The Input functions only read the
 * resulting state.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

/// Which keys or mouse buttons are held, and which changed this frame.
template <class Id>
struct Switches {
  // All three stay sorted and free of duplicates, since Has searches by halves and the spans of
  // keys promise ascending order.
  std::vector<Id> held, down, up;

  static bool Has(const std::vector<Id>& ids, Id id) { return std::binary_search(ids.begin(), ids.end(), id); }
  static void Add(std::vector<Id>& ids, Id id) { ids.insert(std::lower_bound(ids.begin(), ids.end(), id), id); }

  /// False when the switch has already changed this frame: one change would hide the other.
  bool TrySet(Id id, bool pressed) {
    // Already in the wanted state, so the event is used up without a change. An auto-repeated key
    // press takes this way.
    if (Has(held, id) == pressed) return true;
    // If a key goes down and up between two frames, the press enters `down` and the release is
    // turned away here. It is applied in the next frame, so GetKeyDown and GetKeyUp each get a
    // frame in which they are true.
    if (Has(down, id) || Has(up, id)) return false;
    if (pressed) {
      Add(held, id);
    } else {
      std::erase(held, id);
    }
    Add(pressed ? down : up, id);
    return true;
  }

  // What was let go before a false answer stays let go, so the retry in the next frame carries on
  // with the rest.
  bool TryReleaseAll() {
    while (!held.empty()) {
      if (!TrySet(held.back(), false)) return false;
    }
    return true;
  }

  void BeginFrame() {
    down.clear();
    up.clear();
  }
};

struct InputState final : System {
  void BeginFrame() override {
    // A finished touch has been visible for the frame in which it ended, and leaves before new
    // events are applied. This also frees its finger id for a touch that waits to begin.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
      touch.phase = TouchPhase::Stationary;
      touch.delta = {};
    }
    keys.BeginFrame();
    mouseButtons.BeginFrame();
    keystrokes.clear();
    mouseScroll = {};
    while (!pending.empty() && pending.front()()) pending.pop_front();
  }

  /// An event applies itself, or answers false to wait for the next frame with all those behind it.
  std::deque<std::function<bool()>> pending;
  std::vector<Touch> touches;
  Switches<Key> keys;
  Switches<MouseButton> mouseButtons;
  std::vector<Keystroke> keystrokes;
  Vector2 mousePosition;
  Vector2 mouseScroll;
};

InputState& State() { return Runtime::Get<InputState>(); }

void Queue(std::function<bool()> event) { State().pending.push_back(std::move(event)); }

Touch* FindTouch(int fingerId) {
  for (Touch& touch : State().touches) {
    if (touch.fingerId == fingerId) return &touch;
  }
  return nullptr;
}

// An event for a finger that is unknown or already over is dropped by answering true. One for a
// touch that began in this frame waits, or the Began phase would be overwritten before anyone saw
// it. Several moves in one frame add up: 3 pixels and then 4 give a delta of 7.
bool TryUpdateTouch(int fingerId, Vector2 position, TouchPhase phase) {
  Touch* touch = FindTouch(fingerId);
  if (!touch || touch->IsOver()) return true;
  if (touch->phase == TouchPhase::Began) return false;
  touch->delta += position - touch->position;
  touch->position = position;
  touch->phase = phase;
  return true;
}

// A second touch with an id still in use first cancels the earlier one and waits. If the earlier
// touch began in this frame, the cancelling waits too: it is cancelled in the next frame, and the
// new touch begins in the one after.
bool TryBeginTouch(int fingerId, Vector2 position) {
  if (const Touch* earlier = FindTouch(fingerId)) {
    TryUpdateTouch(fingerId, earlier->position, TouchPhase::Canceled);
    return false;
  }
  State().touches.push_back({fingerId, position, {}, TouchPhase::Began});
  return true;
}

// Stops at the first touch that has only just begun. The retry finds it stationary and can cancel
// it.
bool TryCancelTouches() {
  return std::ranges::all_of(State().touches, [](const Touch& touch) {
    return TryUpdateTouch(touch.fingerId, touch.position, TouchPhase::Canceled);
  });
}

// Opposite keys cancel out, and two keys for the same side count once: Left with D gives 1 - 1 =
// 0, and Right with D gives 1.
float KeyAxis(Key negative, Key otherNegative, Key positive, Key otherPositive) {
  const auto pull = [](Key one, Key other) { return Input::GetKey(one) || Input::GetKey(other) ? 1.0f : 0.0f; };
  return pull(positive, otherPositive) - pull(negative, otherNegative);
}

}  // namespace

namespace Input {

// A view of the live list, which the next BeginFrame changes; copy what must outlast the frame.
// The spans of keys and keystrokes are alike in this.
std::span<const Touch> Touches() { return State().touches; }

bool GetKey(Key key) { return Switches<Key>::Has(State().keys.held, key); }
bool GetKeyDown(Key key) { return Switches<Key>::Has(State().keys.down, key); }
bool GetKeyUp(Key key) { return Switches<Key>::Has(State().keys.up, key); }
std::span<const Key> KeysHeld() { return State().keys.held; }
std::span<const Key> KeysDown() { return State().keys.down; }
std::span<const Key> KeysUp() { return State().keys.up; }
std::span<const Keystroke> Keystrokes() { return State().keystrokes; }

float GetAxis(std::string_view axis) {
  if (axis == "Horizontal") return KeyAxis(Key::Left, Key::A, Key::Right, Key::D);
  if (axis == "Vertical") return KeyAxis(Key::Down, Key::S, Key::Up, Key::W);
  throw ArgumentError("There is no input axis \"" + std::string(axis) + "\".");
}

Vector2 MousePosition() { return State().mousePosition; }
Vector2 MouseScroll() { return State().mouseScroll; }
bool GetMouseButton(MouseButton button) { return Switches<MouseButton>::Has(State().mouseButtons.held, button); }
bool GetMouseButtonDown(MouseButton button) { return Switches<MouseButton>::Has(State().mouseButtons.down, button); }
bool GetMouseButtonUp(MouseButton button) { return Switches<MouseButton>::Has(State().mouseButtons.up, button); }

}  // namespace Input

namespace InputFeed {

void TouchDown(int fingerId, Vector2 position) {
  Queue([=] { return TryBeginTouch(fingerId, position); });
}

void TouchMove(int fingerId, Vector2 position) {
  Queue([=] { return TryUpdateTouch(fingerId, position, TouchPhase::Moved); });
}

void TouchUp(int fingerId, Vector2 position) {
  Queue([=] { return TryUpdateTouch(fingerId, position, TouchPhase::Ended); });
}

void MouseMove(Vector2 position) {
  // Does nothing unless the mouse's finger is down. If that touch has just begun, this event waits
  // and holds the new mouse position back with it, so the two stay in step.
  TouchMove(Input::kMouseFinger, position);
  Queue([=] {
    State().mousePosition = position;
    return true;
  });
}

void MouseDown(MouseButton button, Vector2 position) {
  // The position is queued first, so that whoever sees the button change already reads the place
  // where it happened.
  MouseMove(position);
  if (button == MouseButton::Primary) TouchDown(Input::kMouseFinger, position);
  Queue([=] { return State().mouseButtons.TrySet(button, true); });
}

void MouseUp(MouseButton button, Vector2 position) {
  MouseMove(position);
  if (button == MouseButton::Primary) TouchUp(Input::kMouseFinger, position);
  Queue([=] { return State().mouseButtons.TrySet(button, false); });
}

void MouseScroll(Vector2 notches) {
  Queue([=] {
    State().mouseScroll += notches;
    return true;
  });
}

void KeyDown(Key key) {
  Queue([=] {
    // The keystroke is added only once the switch is accepted; added earlier, it would be repeated
    // at each retry. A held key passes too, which is how auto-repeats reach a text field.
    if (!State().keys.TrySet(key, true)) return false;
    State().keystrokes.push_back({key, {}});
    return true;
  });
}

void KeyUp(Key key) {
  Queue([=] { return State().keys.TrySet(key, false); });
}

void Text(std::string utf8) {
  Queue([text = std::move(utf8)] {
    State().keystrokes.push_back({Key::None, text});
    return true;
  });
}

void ReleaseAll() {
  // One event that may take several frames. Each part is reached only when those before it have
  // succeeded, and repeating a part that is finished changes nothing.
  Queue([] { return TryCancelTouches() && State().keys.TryReleaseAll() && State().mouseButtons.TryReleaseAll(); });
}

bool HasPendingEvents() { return !State().pending.empty(); }

}  // namespace InputFeed
}  // namespace Engine
