#pragma once

#include "engine/core/Color.h"

namespace Quillfen::DebugMenu::Colors {

inline constexpr Engine::Color kRed{1, 0, 0, 1};
inline constexpr Engine::Color kGreen{0, 1, 0, 1};
/// Pure blue cannot be read on the dark skin.
inline constexpr Engine::Color kBlue{0.4f, 0.6f, 1, 1};
inline constexpr Engine::Color kCyan{0, 1, 1, 1};
inline constexpr Engine::Color kMagenta{1, 0, 1, 1};
inline constexpr Engine::Color kYellow{1, 235.0f / 255, 4.0f / 255, 1};
/// For a button that destroys something.
inline constexpr Engine::Color kDestructive{1, 0.5f, 0.5f, 1};

}  // namespace Quillfen::DebugMenu::Colors
