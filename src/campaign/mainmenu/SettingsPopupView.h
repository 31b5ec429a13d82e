/*
 * Declares the settings view and the delegate interface it speaks to. The view knows only that
 * interface, so it depends on neither the save nor the audio code. Initialize has to run before
 * any click can be handled.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Feature::MainMenu {

class SettingsPopupView final : public Engine::Component {
 public:
  class IDelegate {
   public:
    virtual bool IsSoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool isEnabled) = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool isEnabled) = 0;
    virtual bool IsHapticEnabled() const = 0;
    virtual void SetHapticEnabled(bool isEnabled) = 0;
    virtual void OnAiManifestoClicked() = 0;
    virtual void OnTermsOfServiceClicked() = 0;
    virtual void OnPrivacyPolicyClicked() = 0;

   protected:
    // Protected and not virtual: nobody can delete a delegate through this interface, as the view
    // does not own it.
    ~IDelegate() = default;
  };

  /// The delegate must outlive the view.
  void Initialize(IDelegate& delegate);
  /// Where the terms and the privacy policy are published.
  const std::string& WebSite() const { return _webSite; }

  void Describe(Engine::Fields& fields) override;

 private:
  struct SettingButton {
    void Describe(Engine::Fields& fields);

    Engine::Ref<Engine::Button> Button;
    Engine::Ref<Engine::Text> ButtonText;
    /// "{0}" stands for "On" or "Off".
    std::string ButtonTextFormat;
  };

  // The getter and the setter must belong to the same setting, or the text would stop matching the
  // switch.
  void SetUpButton(const SettingButton& button, bool (IDelegate::*getter)() const, void (IDelegate::*setter)(bool));
  static void UpdateButtonText(const SettingButton& button, bool isOn);

  SettingButton _hapticButton;
  SettingButton _musicButton;
  SettingButton _sfxButton;
  Engine::Ref<Engine::Button> _aiManifestoButton;
  Engine::Ref<Engine::Button> _privacyPolicyButton;
  Engine::Ref<Engine::Button> _termsOfServiceButton;
  Engine::Ref<Engine::Text> _appVersion;
  std::string _webSite;
  // Not owned; null until Initialize.
  IDelegate* _delegate = nullptr;
};

}  // namespace Feature::MainMenu
