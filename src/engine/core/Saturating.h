#pragma once

#include "engine/core/Math.h"

namespace Engine::Math {

/// A sum that stops at the ends of the range instead of overflowing. For counts that come from a stored file.
inline int SaturatingAdd(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }
inline int SaturatingSubtract(int a, int b) { return TruncateToInt(static_cast<double>(a) - b); }

}  // namespace Engine::Math
