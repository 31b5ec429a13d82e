#pragma once

#include "debug/menu/GestureDetectors.h"
#include "debug/menu/OverlayDebugMenu.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEvent.h"

namespace Quillfen::DebugMenu::Utilities {

/// Wires the overlay on its object to the detectors there, and to the taps on the background below it.
class OverlayBindings final : public Engine::Component, public Engine::IPointerHandler {
 public:
  void OnPointerClick(const Engine::PointerEvent& event) override {
    constexpr float kLongestTapPixels = 30;
    if (Distance(event.position, event.pressPosition) <= kLongestTapPixels) GetComponent<Overlay>()->OnClick(event);
  }

 private:
  using Overlay = Implementation::OverlayDebugMenu;

  void OnCreate() override {
    Overlay* overlay = &*GetComponent<Overlay>();
    for (const auto& key : GetComponents<KeyPressedDetector>())
      key->OnKeyPressed().Subscribe(overlay, &Overlay::ToggleVisibility);
    for (const auto& swipe : GetComponents<SwipeDetector>())
      swipe->OnSwipeDetected().Subscribe(overlay, &Overlay::ToggleVisibility);
  }
};

}  // namespace Quillfen::DebugMenu::Utilities
