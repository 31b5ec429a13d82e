/*
 * Measures the unsafe borders in pixels and scales them to layout units.
 */
#include "framework/safearea/SafeAreaOffsets.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/render/Screen.h"

namespace QuillfenModules::SafeArea {

bool SafeAreaOffsets::IsValid() const {
  return !std::isnan(left) && !std::isnan(right) && !std::isnan(bottom) && !std::isnan(top);
}

std::string SafeAreaOffsets::ToString() const {
  return Engine::Format("(left: {0} right: {1} bottom: {2} top: {3}", left, right, bottom, top);
}

SafeAreaOffsets Utils::GetSafeAreaOffsets() {
  const Engine::Rect safe = Engine::Screen::SafeArea();
  // On a screen 1000 wide, a safe area from 40 to 940 leaves 60 on the right. A safe area reaching
  // past the screen counts as 0.
  const Engine::Vector2 beyond = Max(Engine::Screen::Size() - safe.Max(), Engine::Vector2::Zero());
  return {safe.x, beyond.x, safe.y, beyond.y};
}

SafeAreaOffsets Utils::GetScaledSafeAreaOffsets(const Engine::Canvas& rootCanvas, const Engine::Transform& transform) {
  // With equal world scales and a scale factor of 2, 60 pixels become 30 units.
  return GetSafeAreaOffsets() *
         (transform.WorldScale() / rootCanvas.GetTransform().WorldScale() / rootCanvas.ScaleFactor());
}

}  // namespace QuillfenModules::SafeArea
