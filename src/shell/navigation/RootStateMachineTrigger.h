/*
 * Names the triggers that lead the root state machine from one state to another.
 */
#pragma once

namespace Feature::Main::Data {

enum class RootStateMachineTrigger {
  MainMenu,
  RewardsScreen,
  DialogScreen,
  InventoryScreen,
  RobotBrainScreen,
  ModeSelectionScreen,
  RadiationZoneModeScreen,
  Gameplay,
  TutorialRobotAssembly,
  DebugProxyState,
};

}  // namespace Feature::Main::Data
