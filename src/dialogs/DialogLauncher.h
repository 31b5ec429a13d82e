#pragma once

#include <memory>

#include "framework/Framework.h"
#include "shell/navigation/CompletionHandlers.h"
#include "shell/navigation/IRootStateHandler.h"

namespace Feature::SaveFile {
class SaveFileService;
}

namespace Feature::Dialogs {

class DialogService;

/// Starts the robot's talk after a won battle: the tutorial conversations first, and then the everyday one.
class DialogLauncher {
 public:
  explicit DialogLauncher(AbstractContext& context);

  /// Without a handler the main menu follows. A negative count means that there was no battle.
  void LaunchBattleSuccessRobotConversation(
      Main::API::IRootStateHandler& stateHandler,
      std::shared_ptr<Main::API::IDialogScreenCompletionHandler> originalCompletionHandler, int enemiesKilledByHuman,
      int enemiesKilledByRobot);

 private:
  class GoToMainMenu;

  DialogService& _dialogService;
  SaveFile::SaveFileService& _saveFileService;
};

}  // namespace Feature::Dialogs
