/*
 * Turns a press of the back key into a handler's action, behind a debounce that all handlers
 * inherit. An answer of false leaves the key to the next handler.
 */
#include "framework/backbutton/BackButtonHandlers.h"

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/ButtonFeedbacks.h"

namespace Common::BackButton {

bool BackButtonBase::OnBackButtonPressed() {
  constexpr float kDebounceSeconds = 0.5f;
  if (!IsActiveAndEnabled()) return false;
  const float now = Engine::Clock::RealTime();
  // After acting at 10.0, a press at 10.3 is swallowed and does not move the stored time, so one
  // at 10.5 acts again.
  if (_buttonPressedLastTime && now - *_buttonPressedLastTime < kDebounceSeconds) return true;
  if (!OnBackButtonPressedImplementation()) return false;
  // A refusal returns earlier, so it starts no debounce.
  _buttonPressedLastTime = now;
  return true;
}

bool BackButtonEvent::OnBackButtonPressedImplementation() {
  _onClickedEvent.Raise();
  return true;
}

void BackButtonUI::Describe(Engine::Fields& fields) {
  fields("_attachToUiButton", _attachToUiButton).OrFromSameObject().Required();
}

bool BackButtonUI::OnBackButtonPressedImplementation() {
  // A button that could not be tapped lets the key pass on.
  if (!_attachToUiButton->IsEnabled() || !_attachToUiButton->Interactable()) return false;
  if (const auto feedbacks = _attachToUiButton->GetComponent<UI::ButtonFeedbacks>()) feedbacks->PlayClick();
  _attachToUiButton->OnClick.Raise();
  return true;
}

}  // namespace Common::BackButton
