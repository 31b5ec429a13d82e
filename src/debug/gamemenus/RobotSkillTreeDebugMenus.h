#pragma once

#include "debug/gamemenus/InventoryDebugMenu.h"

namespace Feature::Debug {

/// Buys the robot's skills for nothing, or takes them back.
class RobotSkillTreeDebugMenu final : public InventoryEditorDebugMenu {
 public:
  explicit RobotSkillTreeDebugMenu(AbstractContext& context);

  std::string GetMenuTitle() const override { return "Robot Skill Tree"; }
  void ShowContent(IImGuiControls& controls) override;

  /// Opens each row up to its last skill that switches a behaviour on.
  void UnlockUnlockables();
  void UnlockEverything();

 private:
  auto AllRows() const;
};

/// What the bought skills come to.
class RobotSkillTreeEffectsDebugMenu final : public InventoryEditorDebugMenu {
 public:
  explicit RobotSkillTreeEffectsDebugMenu(AbstractContext& context) : InventoryEditorDebugMenu(context) {}

  std::string GetMenuTitle() const override { return "Aggregated Effects Preview"; }
  void ShowContent(IImGuiControls& controls) override;

 private:
  Inventory::AggregatedRobotSkillTreeEffects _aggregatedEffects;
};

}  // namespace Feature::Debug
