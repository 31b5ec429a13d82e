#pragma once

#include <any>

namespace Feature::Main::API {

/// How a screen asks for the next one. A move returns once the transition has started, and throws `ArgumentError` when
/// the present screen does not lead there. A `setup` is a `std::shared_ptr` to the payload that the screen takes.
class IRootStateHandler {
 public:
  virtual void MoveToMainMenu() = 0;
  virtual void MoveToTutorialRobotAssembly() = 0;
  virtual void MoveToCoreGameplay(std::any setup) = 0;
  virtual void MoveToRewardsScreen(std::any setup) = 0;
  virtual void MoveToInventoryScreen() = 0;
  virtual void MoveToRobotBrainScreen() = 0;
  virtual void MoveToModeSelectionScreen() = 0;
  virtual void MoveToRadiationZoneModeScreen(std::any setup) = 0;
  virtual void MoveToDialogScreen(std::any setup) = 0;

 protected:
  ~IRootStateHandler() = default;
};

}  // namespace Feature::Main::API
