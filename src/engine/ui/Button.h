#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace Engine {

class Graphic;

/// Raises `OnClick` for a finger that comes down and is lifted on it. Under the finger it shrinks and darkens with all
/// that is below it; that is only drawn so, and leaves its transform and colours to the game.
class Button final : public Control {
 public:
  Event<> OnClick;

  bool IsPressed() const { return _isHeld; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void Affect(CanvasState& state) const override;
  void Describe(Fields& fields) override;

 private:
  void OnLateFrame() override;
  void OnDisable() override;

  /// Off for a button that is only an area, such as the background of a popup.
  bool _showsPress = true;
  /// Takes the disabled colour while the button is not interactable.
  Ref<Graphic> _face;
  Color _disabledColor{0.35f, 0.39f, 0.54f};

  std::optional<int> _finger;
  bool _isHeld = false;
  float _press = 0;
};

}  // namespace Engine
