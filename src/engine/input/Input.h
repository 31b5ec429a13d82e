#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/input/Key.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class MouseButton { Primary, Secondary, Middle };

/// One finger during one frame. A finger begins and ends in different frames, however quick the tap.
struct Touch {
  int fingerId = 0;
  Vector2 position;  ///< Pixels from the bottom left of the screen.
  Vector2 delta;     ///< Since the last frame.
  TouchPhase phase = TouchPhase::Began;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What a text field reads: either some typed UTF-8 text or one key press, auto-repeats included.
struct Keystroke {
  Key key = Key::None;
  std::string text;
};

/// What the player's hands are doing. The answers stay the same for a whole frame.
namespace Input {

/// The mouse is this finger while its primary button is down.
inline constexpr int kMouseFinger = -1;

std::span<const Touch> Touches();

bool GetKey(Key key);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);
/// These three are in ascending order of key code.
std::span<const Key> KeysHeld();
std::span<const Key> KeysDown();
std::span<const Key> KeysUp();
std::span<const Keystroke> Keystrokes();

/// -1, 0 or 1 for "Horizontal" or "Vertical", from the arrow keys and WASD. Any other name throws.
float GetAxis(std::string_view axis);

Vector2 MousePosition();
/// Notches of the wheel this frame; y is positive away from the player.
Vector2 MouseScroll();
bool GetMouseButton(MouseButton button);
bool GetMouseButtonDown(MouseButton button);
bool GetMouseButtonUp(MouseButton button);

}  // namespace Input
}  // namespace Engine
