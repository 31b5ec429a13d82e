/*
 * Marks the tutorial battle as passed in the save data and moves to the next screen.
 */
#include "shell/bootstrap/FirstBattleTutorialCompletionHandler.h"

#include "framework/registry/AbstractContext.h"
#include "shell/savefile/SaveFileService.h"

namespace Feature::Bootstrap {

FirstBattleTutorialCompletionHandler::FirstBattleTutorialCompletionHandler(AbstractContext& context,
                                                                           Main::API::IRootStateHandler& stateHandler)
    : _stateHandler(stateHandler), _saveFileService(context.Require<SaveFile::SaveFileService>()) {}

void FirstBattleTutorialCompletionHandler::OnGameplayCompleted(Gameplay::SimulationResult) {
  auto& progress = _saveFileService.SaveData().GameProgress;
  progress.FirstBattleTutorialPassed = true;
  // Not awaited: the flag is already set in memory, so the next screen need not wait for the
  // commit.
  _saveFileService.Commit().Forget();

  // True for a save in which the assembly was passed before the battle; that tutorial is then not
  // shown again.
  if (progress.RobotAssemblyTutorialPassed) {
    _stateHandler.MoveToMainMenu();
  } else {
    _stateHandler.MoveToTutorialRobotAssembly();
  }
}

}  // namespace Feature::Bootstrap
