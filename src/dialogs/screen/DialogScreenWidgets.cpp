/*
 * Implements the parts of the dialog screen: the robot's bubble, the two kinds of answer and the
 * loading dots. The bubble and the answers translate button and input events into events of their
 * own, to which the screen subscribes for each step. The dots need no calls and move themselves on
 * every frame.
 */
#include "dialogs/screen/DialogScreenWidgets.h"

#include <cmath>
#include <numbers>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/utilities/TransformExtensions.h"

namespace Feature::Dialogs {

void DialogScreenMainBubble::Describe(Engine::Fields& fields) {
  fields("_loadingMarker", _loadingMarker).Required();
  fields("_continueButton", _continueButton).Required();
  fields("_message", _message).Required();
  fields("_characterVisualContainer", _characterVisualContainer).Required();
}

void DialogScreenMainBubble::OnCreate() {
  // Hidden until UpdateCharacterPortrait finds a portrait to put in it.
  _characterVisualContainer->GetSceneObject().SetActive(false);
  _continueButton->OnClick.Subscribe(this, [this] { OnContinuePressed.Raise(); });
}

void DialogScreenMainBubble::Init(std::string_view message, bool showContinueMarker, bool showLoadingMarker) {
  _message->SetText(message);
  _continueButton->GetSceneObject().SetActive(showContinueMarker);
  _loadingMarker->SetActive(showLoadingMarker);
}

void DialogScreenMainBubble::UpdateCharacterPortrait(DialogCharacterMood mood) {
  // Removes the previous portrait first, or the portraits would pile up in the container with each
  // change of mood.
  Common::UtilitiesExtensions::TransformExtensions::DestroyChildrenImmediate(_characterVisualContainer);
  const auto& portrait = DialogCharacterSpritesExtensions::ResolveMood(_characterPortraits, mood);
  // A mood that resolves to no portrait hides the container instead of leaving an empty frame.
  _characterVisualContainer->GetSceneObject().SetActive(portrait != nullptr);
  if (portrait) Engine::Instantiate(portrait, _characterVisualContainer);
}

void DialogScreenPredefinedAnswer::Describe(Engine::Fields& fields) {
  fields("_answer", _answer).Required();
  fields("_button", _button).OrFromSameObject().Required();
}

void DialogScreenPredefinedAnswer::OnCreate() {
  _button->OnClick.Subscribe(this, [this] { OnSelected.Raise(); });
}

void DialogScreenPredefinedAnswer::Init(std::string_view answerText) { _answer->SetText(answerText); }

void DialogScreenCustomAnswer::Describe(Engine::Fields& fields) {
  fields("_answer", _answer).Required();
  fields("_inputField", _inputField).Required();
  fields("_sendButton", _sendButton).Required();
}

void DialogScreenCustomAnswer::OnCreate() {
  // Submitting the field and pressing the button raise the same event, so listeners need not tell
  // them apart. Blank text is passed on as well; the waiting step filters it.
  _inputField->OnSubmit.Subscribe(this, [this](std::string text) { OnSelected.Raise(std::move(text)); });
  _sendButton->OnClick.Subscribe(this, [this] { OnSelected.Raise(_inputField->GetText()); });
}

void DialogScreenCustomAnswer::Init() {
  _inputField->SetText("");
  _answer->SetText("");
}

void DialogScreenSpinnerAnimation::Describe(Engine::Fields& fields) {
  fields("_elements", _elements);
  fields("_ampliture", _ampliture);
  fields("_duration", _duration);
  fields("_timeOffset", _timeOffset);
  fields("_xOffset", _xOffset);
  // OnFrame divides by the duration.
  fields.Check(_duration > 0, "_duration must be positive");
}

void DialogScreenSpinnerAnimation::OnFrame() {
  // Centres the row on zero: five dots have their middle at 2, so with an offset of 25 they stand
  // at -50, -25, 0, 25 and 50. The size becomes a float before the subtraction, so an empty list
  // cannot wrap around.
  const float middle = (static_cast<float>(_elements.size()) - 1) / 2;
  float place = 0;
  for (const auto& element : _elements) {
    // With the default values each dot is 0.25 / 1.25 = 0.2 of a wave ahead of its left neighbour,
    // so five dots span one full wave.
    const double waves = (Engine::Clock::PreciseRealTime() + _timeOffset * place) / _duration;
    const auto height = static_cast<float>(std::sin(2 * std::numbers::pi * waves));
    element->SetLocalPosition({_xOffset * (place - middle), _ampliture * height});
    ++place;
  }
}

}  // namespace Feature::Dialogs
