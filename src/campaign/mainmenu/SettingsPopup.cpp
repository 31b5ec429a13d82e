/*
 * Applies the settings switches and handles the links between the settings and the manifesto. Each
 * switch changes the running feedback listener and the save data in memory; the save is committed
 * once, on exit, and only if something was switched.
 */
#include "campaign/mainmenu/SettingsPopup.h"

#include "campaign/mainmenu/MainMenuPopups.h"
#include "engine/net/Browser.h"

namespace Feature::MainMenu {

using namespace Engine;

Task<> SettingsPopup::OnEnter(CancellationToken token) {
  _feedbackListener = _context.Require<MonoTracker>().Get<MusicManager::FeedbackListener>();
  return LoadPopup(SettingsPopupScreenKey, token);
}

void SettingsPopup::Run() {
  ShowPopup();
  _view = _popup->GetComponent<SettingsPopupView>();
  _view->Initialize(*this);
}

Task<> SettingsPopup::OnExit(CancellationToken token) {
  // Several switches cost a single write. Closing does not wait for it.
  if (_someSettingsChanged) _saveFileService.Commit().Forget();
  return PopupState::OnExit(token);
}

void SettingsPopup::SetSoundEnabled(bool isEnabled) {
  _feedbackListener->SetIsSoundEnabled(isEnabled);
  _saveFileService.SaveData().AppSettings.IsSoundEnabled = isEnabled;
  _someSettingsChanged = true;
}

void SettingsPopup::SetMusicEnabled(bool isEnabled) {
  _feedbackListener->SetIsMusicEnabled(isEnabled);
  _saveFileService.SaveData().AppSettings.IsMusicEnabled = isEnabled;
  _someSettingsChanged = true;
}

void SettingsPopup::SetHapticEnabled(bool isEnabled) {
  _feedbackListener->SetIsHapticEnabled(isEnabled);
  _saveFileService.SaveData().AppSettings.IsHapticEnabled = isEnabled;
  _someSettingsChanged = true;
}

void SettingsPopup::OnAiManifestoClicked() {
  // A click during the closing animation would otherwise hide again and queue a second manifesto.
  if (IsClosing()) return;
  _popupManager.HidePopup();
  if (auto* popups = dynamic_cast<MainMenuPopups*>(&_popupManager)) popups->ShowAiManifesto();
}

// The path is appended as it is, so a configured site that ends in a slash would give a double
// slash.
void SettingsPopup::OnTermsOfServiceClicked() { Browser::Open(_view->WebSite() + "/terms"); }
void SettingsPopup::OnPrivacyPolicyClicked() { Browser::Open(_view->WebSite() + "/privacy"); }

void AiManifestoPopup::OnCloseButtonClicked() {
  // Hides itself first, then queues the settings, which brings the player back to where the
  // manifesto was opened.
  _popupManager.HidePopup();
  if (auto* popups = dynamic_cast<MainMenuPopups*>(&_popupManager)) popups->ShowSettings();
}

}  // namespace Feature::MainMenu
