/*
 * Builds the payload for the robot's talk after a battle and sends it to the dialog screen. The
 * saved count of tutorials shown picks the conversation, and completion handlers are wrapped in
 * one another to decide what happens when the talk ends. Progress is written only by the tutorial
 * handler, never at launch.
 */
#include "dialogs/DialogLauncher.h"

#include <algorithm>

#include "dialogs/model/DialogService.h"
#include "dialogs/screen/DialogScreenPayload.h"
#include "engine/core/Format.h"
#include "framework/registry/AbstractContext.h"
#include "shell/savefile/SaveFileService.h"

namespace Feature::Dialogs {
namespace {

using Main::API::IDialogScreenCompletionHandler;
using Main::API::IRootStateHandler;

/// Counts a tutorial conversation as shown only at its end, so that an interrupted one is offered again.
class BattleSuccessRobotTutorialHandler final : public IDialogScreenCompletionHandler {
 public:
  BattleSuccessRobotTutorialHandler(SaveFile::SaveFileService& saveFileService, int tutorialConversationIndex,
                                    std::shared_ptr<IDialogScreenCompletionHandler> originalCompletionHandler)
      : _tutorialConversationIndex(tutorialConversationIndex),
        _saveFileService(saveFileService),
        _originalCompletionHandler(std::move(originalCompletionHandler)) {}

  void OnDialogFinished() override {
    int& shown = _saveFileService.SaveData().DialogData.TutorialRobotDialogsShown;
    // The count is one past the finished index, so finishing index 2 stores 3. The maximum keeps
    // it from falling: a stored 5 stays 5.
    shown = std::max(shown, _tutorialConversationIndex + 1);
    // The save is started but not awaited, and the next screen does not depend on its outcome.
    _saveFileService.Commit().Forget();
    _originalCompletionHandler->OnDialogFinished();
  }

 private:
  int _tutorialConversationIndex;
  SaveFile::SaveFileService& _saveFileService;
  std::shared_ptr<IDialogScreenCompletionHandler> _originalCompletionHandler;
};

}  // namespace

class DialogLauncher::GoToMainMenu final : public IDialogScreenCompletionHandler {
 public:
  // Holds a plain reference, so the state handler must outlive the dialog.
  explicit GoToMainMenu(IRootStateHandler& stateHandler) : _stateHandler(stateHandler) {}

  void OnDialogFinished() override { _stateHandler.MoveToMainMenu(); }

 private:
  IRootStateHandler& _stateHandler;
};

DialogLauncher::DialogLauncher(AbstractContext& context)
    : _dialogService(context.Require<DialogService>()),
      _saveFileService(context.Require<SaveFile::SaveFileService>()) {}

void DialogLauncher::LaunchBattleSuccessRobotConversation(
    IRootStateHandler& stateHandler, std::shared_ptr<IDialogScreenCompletionHandler> originalCompletionHandler,
    int enemiesKilledByHuman, int enemiesKilledByRobot) {
  const DialogFeatureConfigScriptable& config = _dialogService.Config();
  const auto& tutorials = config.Conversations.RobotTutorialConversations;
  const int index = _saveFileService.SaveData().DialogData.TutorialRobotDialogsShown;
  // With three tutorials, counts 0 to 2 select one and 3 selects the everyday talk. A negative
  // count also does, which keeps the index below in range.
  const bool isTutorial = index >= 0 && index < std::ssize(tutorials);

  auto handler = std::move(originalCompletionHandler);
  // The fallback is filled in before wrapping, because the tutorial handler calls its inner
  // handler without a null check.
  if (!handler) handler = std::make_shared<GoToMainMenu>(stateHandler);
  if (isTutorial) handler = std::make_shared<BattleSuccessRobotTutorialHandler>(_saveFileService, index, handler);

  const auto payload = std::make_shared<DialogScreenPayload>();
  payload->CompletionHandler = std::move(handler);
  payload->Character = config.Characters.Robot->Character;
  payload->Conversation = (isTutorial ? tutorials[index] : config.Conversations.AfterBattleSuccess)->ConversationType;
  // Both counts must be valid, or the context is left unset. Order matters: 3 by the human and 1
  // by the robot give "3", then "1".
  if (enemiesKilledByHuman >= 0 && enemiesKilledByRobot >= 0) {
    payload->ConversationContext = {Engine::ToString(enemiesKilledByHuman), Engine::ToString(enemiesKilledByRobot)};
  }
  stateHandler.MoveToDialogScreen(payload);
}

}  // namespace Feature::Dialogs
