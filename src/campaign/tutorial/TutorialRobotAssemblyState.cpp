/*
 * Runs the robot assembly as a state of the game. OnEnter creates the controller, waits for its
 * view to load and starts the menu music; Run then listens for the end of the assembly, which is
 * saved and reported before the main menu follows.
 */
#include "campaign/tutorial/TutorialRobotAssemblyState.h"

#include "analytics/tracker/AnalyticsTracker.h"
#include "campaign/tutorial/TutorialRobotAssemblyController.h"
#include "framework/registry/AbstractContext.h"
#include "framework/tracking/MonoTracker.h"
#include "shell/music/CrossfadeMusicManager.h"
#include "shell/savefile/SaveFileService.h"

namespace Feature::Tutorial {

using namespace Engine;

Task<> TutorialRobotAssemblyState::OnEnter(CancellationToken token) {
  _controller = Disposables.Emplace<TutorialRobotAssemblyController>(_abstractContext);
  co_await _controller->Initialize(token);
  const auto music = _abstractContext.Require<MonoTracker>().Get<MusicManager::CrossfadeMusicManager>();
  music->Play(MusicManager::MusicCategory::Menu);
}

void TutorialRobotAssemblyState::Run() {
  // Needs the controller that OnEnter creates, so it cannot run before it.
  _controller->AssemblyCompleted.Subscribe(this, [this] { OnAssemblyCompleted(); });
}

void TutorialRobotAssemblyState::OnAssemblyCompleted() {
  auto& saveFile = _abstractContext.Require<SaveFile::SaveFileService>();
  saveFile.SaveData().GameProgress.RobotAssemblyTutorialPassed = true;
  // The flag is set before the commit so that the commit includes it. The result is not awaited,
  // so the menu does not wait for the save.
  saveFile.Commit().Forget();
  _controller->AssemblyCompleted.Unsubscribe(this);
  _abstractContext.Require<Analytics::AnalyticsTracker>().OnTutorialFinished();
  _stateHandler.MoveToMainMenu();
}

}  // namespace Feature::Tutorial
