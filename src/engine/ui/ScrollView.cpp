/*
 * Moves the content by finger, wheel or its own speed, with every move going through MoveContent.
 * During a drag OnLateFrame measures the speed of the content, and once the drag is gone Glide
 * spends it. Overshoot defines the ends for all of them: a drag may stretch past them, a glide
 * springs back, and the wheel stops there.
 */
#include "engine/ui/ScrollView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// The share of its speed that gliding content still has after a second.
constexpr float kGlide = 0.08f;
constexpr float kSlowestGlide = 4;
constexpr float kSpringSeconds = 0.1f;
// Nearer to the end than this, Glide takes the rest in one step instead of springing on.
constexpr float kSmallestOvershoot = 0.05f;
/// How quickly the measured speed follows the finger's, per second.
constexpr float kSpeedResponse = 20;
constexpr float kRubberStiffness = 0.55f;
constexpr float kWheelStep = 120;

/// How far content follows a finger that has pulled it this far beyond its end: never a whole window.
float Rubber(float overshoot, float window) {
  return window > 0 ? overshoot * kRubberStiffness / (1 + std::abs(overshoot) * kRubberStiffness / window) : 0;
}

}  // namespace

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  const std::optional<Vector2> finger = Viewport().ScreenToLocalPoint(event.pressPosition, event.camera.Get());
  // The grip is taken where the finger came down, so the way it went before the drag began is not
  // lost. A second finger cannot take over a running drag.
  if (finger && !_drag) _drag = Drag{event.fingerId, _content->LocalPosition() - *finger, _content->LocalPosition()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const std::optional<Vector2> finger = Viewport().ScreenToLocalPoint(event.position, event.camera.Get());
  if (!finger || !_drag || _drag->fingerId != event.fingerId) return;
  const Vector2 pulled = *finger + _drag->grip;
  const Vector2 overshoot = Overshoot(pulled);
  const Vector2 window = Viewport().Size();
  // The nearest allowed position plus the softened excess. It is worked out from the finger each
  // time, so the softening does not build up from event to event.
  MoveContent(pulled - overshoot + Vector2{Rubber(overshoot.x, window.x), Rubber(overshoot.y, window.y)});
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_drag && _drag->fingerId == event.fingerId) _drag.reset();
}

void ScrollView::OnScroll(Vector2 notches) {
  // Most wheels turn one way only, so that way serves a row too.
  const Vector2 step = _vertical ? -notches : Vector2{notches.y - notches.x, 0};
  const Vector2 position = _content->LocalPosition() + step * kWheelStep;
  StopMovement();
  MoveContent(position - Overshoot(position));
}

void ScrollView::Describe(Fields& fields) {
  UIElement::Describe(fields);
  fields("content", _content).Required();
  fields("horizontal", _horizontal);
  fields("vertical", _vertical);
  // Finger positions in the window's space are combined with the content's local position, which
  // needs both to be in the same space.
  if (fields.IsValidating() && _content)
    fields.Check(_content->Parent() == &GetTransform(), "the content must be its child");
}

void ScrollView::OnLateFrame() {
  const float seconds = std::min(Clock::RealFrameTime(), Clock::kLongestFrame);
  if (seconds <= 0) return;
  if (!_drag) return Glide(seconds);
  const Vector2 position = _content->LocalPosition();
  // Blends in about a third of the new speed at 60 frames a second, so a finger that rests before
  // lifting lets the speed die away.
  _velocity =
      Lerp(_velocity, (position - std::exchange(_drag->lastPosition, position)) / seconds, kSpeedResponse * seconds);
}

void ScrollView::OnDisable() {
  // A drag left here would make OnBeginDrag refuse the next one.
  _drag.reset();
  StopMovement();
}

Vector2 ScrollView::Overshoot(Vector2 position) const {
  const Rect window = Viewport().GetRect();
  // Content smaller than the window counts as large as the window, which makes both ends the same
  // resting place. With a window from 0 to 100 and pivot 0, content of 300 may lie from -200 to 0,
  // so 30 is over by 30 and -250 by -50.
  const Vector2 size = Max(_content->Size() * _content->LocalScale(), window.Size());
  const Vector2 highest = window.Min() + size * _content->Pivot();
  const Vector2 lowest = highest - (size - window.Size());
  return position - Min(Max(position, lowest), highest);
}

void ScrollView::MoveContent(Vector2 position) const {
  const Vector2 step = position - _content->LocalPosition();
  _content->SetAnchoredPosition(_content->AnchoredPosition() +
                                Vector2{_horizontal ? step.x : 0, _vertical ? step.y : 0});
}

void ScrollView::Glide(float seconds) {
  Vector2 position = _content->LocalPosition();
  const Vector2 overshoot = Overshoot(position);
  for (const auto axis : {&Vector2::x, &Vector2::y}) {
    float& speed = _velocity.*axis;
    if (std::abs(overshoot.*axis) > kSmallestOvershoot) {
      position.*axis =
          Math::SmoothDamp(position.*axis, position.*axis - overshoot.*axis, speed, kSpringSeconds, seconds);
    } else {
      // The power makes the loss independent of the frame rate: 1000 falls to 80 in a second,
      // however many frames that takes.
      speed = std::abs(speed) < kSlowestGlide ? 0 : speed * std::pow(kGlide, seconds);
      position.*axis += speed * seconds - overshoot.*axis;
    }
  }
  MoveContent(position);
}

}  // namespace Engine
