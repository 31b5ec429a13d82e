#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogs/model/DialogCharacterPortraits.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class InputField;
class RectTransform;
class Text;
}  // namespace Engine

namespace Feature::Dialogs {

/// The robot's speech bubble and its portrait.
class DialogScreenMainBubble final : public Engine::Component {
 public:
  Engine::Event<> OnContinuePressed;

  void Init(std::string_view message, bool showContinueMarker, bool showLoadingMarker);
  void ProvideCharacterPortraits(LoadedPortraits portraits) { _characterPortraits = std::move(portraits); }
  void UpdateCharacterPortrait(DialogCharacterMood mood);
  void ResetCallbacks() { OnContinuePressed.Clear(); }

 private:
  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;

  Engine::Ref<Engine::SceneObject> _loadingMarker;
  Engine::Ref<Engine::Button> _continueButton;
  Engine::Ref<Engine::Text> _message;
  Engine::Ref<Engine::RectTransform> _characterVisualContainer;
  LoadedPortraits _characterPortraits;
};

/// A button with a ready answer on it.
class DialogScreenPredefinedAnswer final : public Engine::Component {
 public:
  Engine::Event<> OnSelected;

  void Init(std::string_view answerText);
  void ResetCallbacks() { OnSelected.Clear(); }

 private:
  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;

  Engine::Ref<Engine::Text> _answer;
  Engine::Ref<Engine::Button> _button;
};

/// The field in which the player types an answer.
class DialogScreenCustomAnswer final : public Engine::Component {
 public:
  /// The text may be empty.
  Engine::Event<std::string> OnSelected;

  void Init();
  void ResetCallbacks() { OnSelected.Clear(); }

 private:
  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;

  Engine::Ref<Engine::Text> _answer;
  Engine::Ref<Engine::InputField> _inputField;
  /// Submits like the return key, for a player who types on the screen.
  Engine::Ref<Engine::Button> _sendButton;
};

/// Runs a wave through a row of dots, on real time.
class DialogScreenSpinnerAnimation final : public Engine::Component {
 private:
  void Describe(Engine::Fields& fields) override;
  void OnFrame() override;

  std::vector<Engine::Ref<Engine::Transform>> _elements;
  float _ampliture = 100;
  /// Seconds to a wave.
  float _duration = 1.25f;
  /// Seconds by which a dot runs ahead of the one on its left.
  float _timeOffset = 0.25f;
  float _xOffset = 25;
};

}  // namespace Feature::Dialogs
