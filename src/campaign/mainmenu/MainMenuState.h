/*
 * Declares the state that owns the main menu's screen and popups while the menu is active.
 */
#pragma once

#include "workshop/menucommon/ScreenState.h"

namespace Feature::MainMenu {

class MainMenuScreen;
class MainMenuPopups;

/// Where the game rests between screens.
class MainMenuState final : public MenuCommon::ScreenState<> {
 public:
  static constexpr Engine::AssetKey<Engine::Template<MainMenuScreen>> MainMenuScreenKey{"MainMenu"};

  using ScreenState::ScreenState;

  Engine::Task<> OnEnter(Engine::CancellationToken token) override;
  void Run() override;

 private:
  Engine::Task<> LoadMenuScreenAssets(const Engine::CancellationToken& token);

  // Null until OnEnter; shared with Disposables, where it is created.
  std::shared_ptr<MainMenuPopups> _popups;
};

}  // namespace Feature::MainMenu
