#pragma once

#include "battle/flow/SimulationResult.h"
#include "framework/Framework.h"
#include "shell/navigation/IRootStateHandler.h"

namespace Feature::SaveFile {
class SaveFileService;
}

namespace Feature::Bootstrap {

/// Leads on from the first battle, which counts as passed however it ended.
class FirstBattleTutorialCompletionHandler final : public Gameplay::IGameplayCompletionHandler {
 public:
  FirstBattleTutorialCompletionHandler(AbstractContext& context, Main::API::IRootStateHandler& stateHandler);

  void OnGameplayStarted() override {}
  void OnGameplayCompleted(Gameplay::SimulationResult result) override;

 private:
  Main::API::IRootStateHandler& _stateHandler;
  SaveFile::SaveFileService& _saveFileService;
};

}  // namespace Feature::Bootstrap
