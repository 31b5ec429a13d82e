#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace Engine {

/// A value in a range, shown by a fill and a handle that are anchored along their parents. One that is not interactable
/// is a progress bar, and fingers pass it by.
class Slider final : public Control, public IDragHandler {
 public:
  Event<float> OnValueChanged;

  float Value() const { return _value; }
  /// Clamped to the range.
  void SetValue(float value);

  bool IsRaycastTarget() const override { return Interactable(); }
  bool TakesPointer() const override { return IsInteractable(); }
  bool TakesDrag() const override { return IsInteractable(); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { ShowValue(); }

 private:
  void OnEnable() override { ShowValue(); }

  void ShowValue() const;
  float Vector2::*Axis() const { return _vertical ? &Vector2::y : &Vector2::x; }

  Ref<RectTransform> _fill;
  Ref<RectTransform> _handle;
  bool _vertical = false;
  float _min = 0;
  float _max = 1;
  float _value = 0;
};

}  // namespace Engine
