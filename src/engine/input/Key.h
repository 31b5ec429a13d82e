#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A key of the keyboard, numbered as SDL numbers it: a printable key is its lower-case character's code.
/// Only the keys that code refers to are named here; `KeyFromName` reaches the rest.
enum class Key : int {
  None = 0,
  Backspace = '\b',
  Tab = '\t',
  Return = '\r',
  Escape = 27,
  Space = ' ',
  BackQuote = '`',
  // clang-format off
  A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  // clang-format on
  Delete = 127,
  Home = 0x4000004A,
  End = 0x4000004D,
  Right = 0x4000004F,
  Left,
  Down,
  Up,
  KeypadEnter = 0x40000058,
  LeftControl = 0x400000E0,
  LeftShift,
  LeftAlt,
  RightControl = 0x400000E4,
  RightShift,
  RightAlt,
};

/// The key with that SDL name ("Escape", "Left Shift", "F1", "a"), in any letter case.
std::optional<Key> KeyFromName(std::string_view name);
std::string KeyName(Key key);

}  // namespace Engine
