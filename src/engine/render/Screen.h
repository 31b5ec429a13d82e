#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Engine {

enum class ScreenOrientation { Landscape, Portrait };

/// What the game draws on. Screen positions are pixels from the bottom left corner.
namespace Screen {

int Width();
int Height();
Vector2 Size();
/// Width over height.
float Aspect();
ScreenOrientation Orientation();
/// The part that nothing covers; the whole screen unless the host says otherwise.
Rect SafeArea();
/// Dots an inch, or 0 where that is not known.
float Dpi();

/// For hosts and tests. A new size makes the whole screen safe again.
void SetSize(int width, int height);
void SetSafeArea(const Rect& area);
void SetDpi(float dpi);

}  // namespace Screen
}  // namespace Engine
