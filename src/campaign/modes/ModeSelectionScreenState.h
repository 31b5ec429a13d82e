/*
 * Makes the screen state its own delegate: it loads the templates, shows the controller and
 * receives the controller's clicks, so it must live as long as those clicks can come.
 */
#pragma once

#include "campaign/modes/ModeSelectionScreenController.h"
#include "workshop/menucommon/ScreenState.h"

namespace Feature::Modes {

class ModeSelectionScreenPopups;

class ModeSelectionScreenState final : public MenuCommon::ScreenState<>, public IModeSelectionScreenDelegate {
 public:
  static constexpr Engine::AssetKey<ModeSelectionScreenTemplates> TemplatesScriptableKey{"ModeSelectionScreenPrefabs"};

  using ScreenState::ScreenState;

  Engine::Task<> OnEnter(Engine::CancellationToken token) override;
  void Run() override;

  void OnExitButtonClicked() override { _stateHandler.MoveToMainMenu(); }
  void OnModeSelected(Missions::GameMode mode) override;
  void OnModeInfoPressed(Missions::GameMode mode) override;

 private:
  // Both members are empty until OnEnter fills them, so Run and OnModeInfoPressed depend on it.
  std::shared_ptr<ModeSelectionScreenTemplates> _templates;
  std::shared_ptr<ModeSelectionScreenPopups> _popups;
};

}  // namespace Feature::Modes
