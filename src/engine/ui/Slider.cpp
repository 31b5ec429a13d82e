/*
 * Turns a finger's place on the track into a value and the value into anchors. Pointer events go
 * through OnDrag to SetValue, which shows the value and then raises the event. Enabling the slider
 * or changing its fields only calls ShowValue, so listeners hear nothing.
 */
#include "engine/ui/Slider.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Slider::SetValue(float value) {
  // Written so that a NaN ends up at the minimum.
  const float clamped = value > _min ? std::min(value, _max) : _min;
  // With a maximum of 10, 15 raises the event once, and 20 after it does nothing.
  if (std::exchange(_value, clamped) == clamped) return;
  ShowValue();
  OnValueChanged.Raise(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
  // The handle's anchors are relative to its parent, so the finger is measured there too.
  const RectTransform& track = _handle ? RectTransform::Of(*_handle->Parent()) : GetRectTransform();
  const std::optional<Vector2> point = track.ScreenToLocalPoint(event.position, event.camera.Get());
  if (!point || !IsInteractable()) return;
  const Rect area = track.GetRect();
  SetValue(Math::Lerp(_min, _max, Math::InverseLerp(area.Min().*Axis(), area.Max().*Axis(), (*point).*Axis())));
}

void Slider::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("fill", _fill);
  fields("handle", _handle);
  fields("vertical", _vertical);
  fields("min", _min);
  fields("max", _max);
  fields("value", _value);
  fields.Check(_min <= _max, "min must not be above max");
}

void Slider::ShowValue() const {
  const auto atValue = [this](Vector2 anchor) {
    anchor.*Axis() = Math::InverseLerp(_min, _max, _value);
    return anchor;
  };
  if (_fill) _fill->SetAnchorMax(atValue(_fill->AnchorMax()));
  if (_handle) {
    // Both anchors move, so the handle travels without stretching, while the fill grows from a
    // fixed lower anchor.
    _handle->SetAnchorMin(atValue(_handle->AnchorMin()));
    _handle->SetAnchorMax(atValue(_handle->AnchorMax()));
  }
}

}  // namespace Engine
