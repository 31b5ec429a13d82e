/*
 * Follows one finger from press to click and draws the pressed look. `OnPointerUp` ends the hold
 * but keeps `_finger`, because the click comes after it and must match. `OnLateFrame` turns the
 * hold into `_press`, which `Affect` reads to shrink and darken the branch.
 */
#include "engine/ui/Button.h"

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

constexpr float kPressedShade = 0.84f;
constexpr float kPressedShrink = 0.08f;
/// In units of the layout, so that a large card does not cave in.
constexpr float kMostShrink = 20;
constexpr float kReleaseSeconds = 0.12f;

}  // namespace

void Button::OnPointerDown(const PointerEvent& event) {
  // While one finger holds the button, a second cannot take it over.
  if (_isHeld) return;
  _isHeld = IsInteractable();
  _finger = _isHeld ? std::optional(event.fingerId) : std::nullopt;
}

void Button::OnPointerUp(const PointerEvent& event) {
  if (_finger == event.fingerId) _isHeld = false;
}

void Button::OnPointerClick(const PointerEvent& event) {
  if (_finger != event.fingerId || !IsInteractable()) return;
  _finger.reset();
  OnClick.Raise();
}

void Button::Affect(CanvasState& state) const {
  if (_press <= 0 || !_showsPress) return;
  const Rect area = GetRectTransform().GetRect();
  // A side of 100 shrinks by the full 0.08; one of 400 by 20 / 400 = 0.05. The 1 keeps an empty
  // area from dividing by zero.
  const float shrink = std::min(kPressedShrink, kMostShrink / std::max({area.width, area.height, 1.0f}));
  const Vector2 center = GetTransform().TransformPoint(area.Center());
  state.warp =
      state.warp * Matrix::Compose(center, 0, Vector2::One() * (1 - shrink * _press)) * Matrix::Translation(-center);
  const float shade = Math::Lerp(1, kPressedShade, _press);
  state.tint = state.tint * Color{shade, shade, shade};
}

void Button::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("showsPress", _showsPress);
  fields("face", _face);
  fields("disabledColor", _disabledColor);
}

void Button::OnLateFrame() {
  // The press shows at once and fades evenly over `kReleaseSeconds` of real time.
  _press = _isHeld ? 1 : Math::MoveTowards(_press, 0, Clock::RealFrameTime() / kReleaseSeconds);
  if (_face) _face->SetColorOverride(Interactable() ? std::nullopt : std::optional(_disabledColor));
}

void Button::OnDisable() {
  _finger.reset();
  _isHeld = false;
  _press = 0;
}

}  // namespace Engine
