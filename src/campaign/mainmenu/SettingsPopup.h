/*
 * Declares the settings popup and the manifesto popup reached from it. The settings popup is its
 * own view's delegate: the view asks it for the current state and reports every click to it. Both
 * load on entry and appear in Run, and each opens the other through the popup manager they share.
 */
#pragma once

#include "campaign/mainmenu/SettingsPopupView.h"
#include "shell/music/FeedbackListener.h"
#include "shell/savefile/SaveFileService.h"
#include "workshop/menucommon/PopupState.h"

namespace Feature::MainMenu {

/// A switch takes effect at once, and reaches the disk when the popup closes.
class SettingsPopup final : public MenuCommon::PopupState<>, private SettingsPopupView::IDelegate {
 public:
  static constexpr Engine::AssetKey<Engine::Template<SettingsPopupView>> SettingsPopupScreenKey{"SettingsPopup"};

  using PopupState::PopupState;

  static void Prewarm(IAssetProvider& assetProvider, const Engine::CancellationToken& token) {
    PrewarmPopup(assetProvider, SettingsPopupScreenKey, token);
  }

  Engine::Task<> OnEnter(Engine::CancellationToken token) override;
  void Run() override;
  Engine::Task<> OnExit(Engine::CancellationToken token) override;

 private:
  // The getters read the listener, not the save, so the buttons show what is in force now. They
  // need the listener that OnEnter fetches.
  bool IsSoundEnabled() const override { return _feedbackListener->IsSoundEnabled(); }
  void SetSoundEnabled(bool isEnabled) override;
  bool IsMusicEnabled() const override { return _feedbackListener->IsMusicEnabled(); }
  void SetMusicEnabled(bool isEnabled) override;
  bool IsHapticEnabled() const override { return _feedbackListener->IsHapticEnabled(); }
  void SetHapticEnabled(bool isEnabled) override;
  void OnAiManifestoClicked() override;
  void OnTermsOfServiceClicked() override;
  void OnPrivacyPolicyClicked() override;

  // Initialised here because the constructors are inherited. The base is constructed before the
  // members, so _context is already usable.
  SaveFile::SaveFileService& _saveFileService = _context.Require<SaveFile::SaveFileService>();
  Engine::Ref<MusicManager::FeedbackListener> _feedbackListener;
  // Set by the setters even if the new value equals the old one; OnExit reads it to decide on a
  // commit.
  bool _someSettingsChanged = false;
  // Null until Run; the handlers for the terms and the privacy policy read the site address from
  // it.
  Engine::Ref<SettingsPopupView> _view;
};

/// Reached from the settings, to which it returns.
class AiManifestoPopup final : public MenuCommon::PopupState<> {
 public:
  static constexpr Engine::AssetKey<Engine::Template<Common::UI::Popups::BasePopup>> AiManifestoPopupScreenKey{
      "AIManifestoPopup"};

  using PopupState::PopupState;

  static void Prewarm(IAssetProvider& assetProvider, const Engine::CancellationToken& token) {
    PrewarmPopup(assetProvider, AiManifestoPopupScreenKey, token);
  }

  Engine::Task<> OnEnter(Engine::CancellationToken token) override {
    return LoadPopup(AiManifestoPopupScreenKey, token);
  }
  void Run() override { ShowPopup(); }

 private:
  // Closing the manifesto does more than hide it: the settings are queued again.
  void OnCloseButtonClicked() override;
};

}  // namespace Feature::MainMenu
