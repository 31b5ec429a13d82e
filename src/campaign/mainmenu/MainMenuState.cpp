/*
 * Loads the main menu and its popups on entry, then shows the screen and connects its events to
 * navigation. OnEnter must finish before Run, which relies on the loaded screen and on the popup
 * manager created there.
 */
#include "campaign/mainmenu/MainMenuState.h"

#include "analytics/tracker/AnalyticsTracker.h"
#include "campaign/mainmenu/MainMenuPopups.h"
#include "campaign/mainmenu/MainMenuScreen.h"
#include "shell/music/CrossfadeMusicManager.h"

namespace Feature::MainMenu {

using namespace Engine;

Task<> MainMenuState::OnEnter(CancellationToken token) {
  _popups = Disposables.Emplace<MainMenuPopups>(_abstractContext, *_assetProvider);
  // The token is a by-value parameter, so it lives in the coroutine while the loads that refer to
  // it are awaited.
  co_await WhenAll(LoadMenuScreenAssets(token), _popups->Initialize());
  _popups->Prewarm(token);
}

Task<> MainMenuState::LoadMenuScreenAssets(const CancellationToken& token) {
  return WhenAll(LoadScreen(MainMenuScreenKey, token),
                 MainMenuScreen::LoadOptionalAssets(_abstractContext, *_assetProvider, token));
}

void MainMenuState::Run() {
  const Ref<MainMenuScreen> screen = InstantiateScreen<MainMenuScreen>();
  screen->OnPlayButtonClicked.Subscribe(this, [this] { _stateHandler.MoveToModeSelectionScreen(); });
  screen->OnInventoryButtonClicked.Subscribe(this, [this] { _stateHandler.MoveToInventoryScreen(); });
  screen->OnRobotBrainButtonClicked.Subscribe(this, [this] { _stateHandler.MoveToRobotBrainScreen(); });
  screen->OnSettingsButtonClicked.Subscribe(this, [this] { _popups->ShowSettings(); });
  screen->Init(_abstractContext, *_assetProvider);

  const auto music = _abstractContext.Require<MonoTracker>().Get<MusicManager::CrossfadeMusicManager>();
  music->Play(MusicManager::MusicCategory::Menu);
  _abstractContext.Require<Analytics::AnalyticsTracker>().OnMainMenuShown();
  // Comes last, once the menu is set up. The result is ignored: false just leaves the menu without
  // a popup.
  _popups->TryToShowNewChapterUnlocked();
}

}  // namespace Feature::MainMenu
