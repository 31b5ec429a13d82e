#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Common::BackButton {

/// Something on a screen or popup that may take the back key.
class BackButtonBase : public Engine::Component {
 public:
  /// Answers whether the key is taken. For half a second after acting, the handler swallows it without acting again.
  bool OnBackButtonPressed();

 private:
  virtual bool OnBackButtonPressedImplementation() = 0;

  std::optional<float> _buttonPressedLastTime;
};

/// Keeps the key from everything behind it.
class BackButtonBlocker final : public BackButtonBase {
 private:
  bool OnBackButtonPressedImplementation() override { return true; }
};

class BackButtonEvent final : public BackButtonBase {
 public:
  Engine::Event<>& OnClicked() { return _onClickedEvent; }

 private:
  bool OnBackButtonPressedImplementation() override;

  Engine::Event<> _onClickedEvent;
};

/// Presses a button as a tap would.
class BackButtonUI final : public BackButtonBase {
 private:
  void Describe(Engine::Fields& fields) override;
  bool OnBackButtonPressedImplementation() override;

  Engine::Ref<Engine::Button> _attachToUiButton;
};

}  // namespace Common::BackButton
