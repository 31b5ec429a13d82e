/*
 * Shows the settings switches, the app version and the links, and forwards clicks to a delegate.
 * The view holds no switch state of its own: it asks the delegate on set-up and on each click.
 */
#include "campaign/mainmenu/SettingsPopupView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/scene/Runtime.h"

namespace Feature::MainMenu {

using namespace Engine;

void SettingsPopupView::SettingButton::Describe(Fields& fields) {
  fields("Button", Button).Required();
  fields("ButtonText", ButtonText).Required();
  fields("ButtonTextFormat", ButtonTextFormat);
}

void SettingsPopupView::Describe(Fields& fields) {
  fields("_hapticButton", _hapticButton);
  fields("_musicButton", _musicButton);
  fields("_sfxButton", _sfxButton);
  fields("_aiManifestoButton", _aiManifestoButton).Required();
  fields("_privacyPolicyButton", _privacyPolicyButton).Required();
  fields("_termsOfServiceButton", _termsOfServiceButton).Required();
  fields("_appVersion", _appVersion).Required();
  fields("_webSite", _webSite);
}

void SettingsPopupView::Initialize(IDelegate& delegate) {
  // Must come first, since SetUpButton calls the delegate at once to write the initial text.
  _delegate = &delegate;
  SetUpButton(_hapticButton, &IDelegate::IsHapticEnabled, &IDelegate::SetHapticEnabled);
  SetUpButton(_musicButton, &IDelegate::IsMusicEnabled, &IDelegate::SetMusicEnabled);
  SetUpButton(_sfxButton, &IDelegate::IsSoundEnabled, &IDelegate::SetSoundEnabled);
  _appVersion->SetText(Format("v{0} ({1})", Application::Version(), Application::VersionCode()));
  _aiManifestoButton->OnClick.Subscribe(this, [this] { _delegate->OnAiManifestoClicked(); });
  _termsOfServiceButton->OnClick.Subscribe(this, [this] { _delegate->OnTermsOfServiceClicked(); });
  _privacyPolicyButton->OnClick.Subscribe(this, [this] { _delegate->OnPrivacyPolicyClicked(); });
}

void SettingsPopupView::SetUpButton(const SettingButton& button, bool (IDelegate::*getter)() const,
                                    void (IDelegate::*setter)(bool)) {
  UpdateButtonText(button, (_delegate->*getter)());
  // The button is captured by reference, so it must be a member of this view and not a temporary.
  // The getter and setter are member pointers, which lets one function serve every switch.
  button.Button->OnClick.Subscribe(this, [this, &button, getter, setter] {
    // Read afresh on each click: if the setting is on, the setter gets false and the text becomes
    // "Off".
    const bool isOn = !(_delegate->*getter)();
    (_delegate->*setter)(isOn);
    UpdateButtonText(button, isOn);
  });
}

void SettingsPopupView::UpdateButtonText(const SettingButton& button, bool isOn) {
  // A format of "Music: {0}" gives "Music: On" or "Music: Off".
  button.ButtonText->SetText(Format(button.ButtonTextFormat, isOn ? "On" : "Off"));
}

}  // namespace Feature::MainMenu
