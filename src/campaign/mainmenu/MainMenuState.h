#pragma once

#include "workshop/menucommon/ScreenState.h"

namespace Feature::MainMenu {

class MainMenuPopups;

/// Where the game rests between screens.
class MainMenuState final : public MenuCommon::ScreenState<> {
 public:
  static constexpr char MainMenuScreenKey[] = "MainMenu";

  using ScreenState::ScreenState;

  Engine::Task<> OnEnter(Engine::CancellationToken token) override;
  void Run() override;

 private:
  Engine::Task<> LoadMenuScreenAssets(const Engine::CancellationToken& token);

  std::shared_ptr<MainMenuPopups> _popups;
};

}  // namespace Feature::MainMenu
