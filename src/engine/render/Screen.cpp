/*
 * Keeps the size, safe area and pixel density of the screen in one state for the whole program.
 * The setters replace it and the getters work from it, so a host sets the size first and the safe
 * area after it.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine::Screen {
namespace {

struct State {
  Vector2Int size{1920, 1080};
  Rect safeArea{0, 0, 1920, 1080};
  float dpi = 0;
} state;

}  // namespace

int Width() { return state.size.x; }
int Height() { return state.size.y; }
Vector2 Size() { return Vector2(state.size); }
float Aspect() { return Size().x / Size().y; }
ScreenOrientation Orientation() { return Aspect() >= 1 ? ScreenOrientation::Landscape : ScreenOrientation::Portrait; }
Rect SafeArea() { return state.safeArea; }
float Dpi() { return state.dpi; }

void SetSize(int width, int height) {
  // At least one pixel each way, so that Aspect never divides by zero.
  state.size = {std::max(width, 1), std::max(height, 1)};
  state.safeArea = Rect::FromCorners({}, Size());
}

void SetSafeArea(const Rect& area) { state.safeArea = area; }
void SetDpi(float dpi) { state.dpi = dpi; }

}  // namespace Engine::Screen
