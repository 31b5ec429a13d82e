/*
 * Edits the robot's skill progress and shows what it adds up to. Progress is one number for each
 * row, the count of skills bought from its start, so unlocking raises or sets that number. The
 * effects page aggregates again on every frame and needs no notice of a change.
 */
#include "debug/gamemenus/RobotSkillTreeDebugMenus.h"

#include <ranges>

namespace Feature::Debug {

using namespace Inventory;

namespace {

// A type without data counts as unlocking nothing.
bool UnlocksSomething(const InventoryConfigService& configService, RobotSkillType type) {
  const RobotSkillTypeData* data = configService.FindRobotSkillTypeData(type);
  return data && data->UnlocksSomething;
}

}  // namespace

RobotSkillTreeDebugMenu::RobotSkillTreeDebugMenu(AbstractContext& context) : InventoryEditorDebugMenu(context) {
  AddNew<RobotSkillTreeEffectsDebugMenu>(context);
}

void RobotSkillTreeDebugMenu::ShowContent(IImGuiControls& controls) {
  if (controls.Button("Unlock All Unlockables")) UnlockUnlockables();
  if (controls.Button("Unlock Everything")) UnlockEverything();
  if (RedButton(controls, "Reset")) Data().RobotSkills.clear();
}

// A lazy view of the rows of all pages. Its deduced return type requires this definition to stand
// before the callers.
auto RobotSkillTreeDebugMenu::AllRows() const {
  return _configService.Config().RobotSkillTree->Pages | std::views::transform(&RobotSkillsPageConfig::Rows) |
         std::views::join;
}

void RobotSkillTreeDebugMenu::UnlockUnlockables() {
  for (const auto& row : AllRows()) {
    for (int i = 0; i < std::ssize(row->Skills); ++i) {
      if (!UnlocksSomething(_configService, row->Skills[i].Type)) continue;
      int& bought = _inventoryService.GetRobotSkillsUnlockedInfo(row->ID()).SkillsUnlocked;
      // The index becomes a count, and max never takes back a bought skill. With unlocking skills
      // at indexes 1 and 3, a count of 0 goes to 2 and then 4, while 5 stays 5.
      bought = std::max(bought, i + 1);
    }
  }
}

void RobotSkillTreeDebugMenu::UnlockEverything() {
  for (const auto& row : AllRows()) {
    _inventoryService.GetRobotSkillsUnlockedInfo(row->ID()).SkillsUnlocked = static_cast<int>(row->Skills.size());
  }
}

void RobotSkillTreeEffectsDebugMenu::ShowContent(IImGuiControls& controls) {
  // The comparison is strict: 1 shows as "on", exactly 0.5 as "off".
  constexpr float kOnAbove = 0.5f;
  _inventoryService.AggregateRobotSkillTreeEffects(_aggregatedEffects);
  Widgets::Title(controls, "EFFECTS");
  if (std::ranges::empty(_aggregatedEffects.RawData)) controls.Label("No effects applied.");
  for (const auto& [type, value] : _aggregatedEffects.RawData) {
    const std::string shown =
        UnlocksSomething(_configService, type) ? (value > kOnAbove ? "on" : "off") : Engine::Format("{0}", value);
    controls.LabelKeyValue(Engine::Format("{0}:", Engine::EnumName(type)), shown, false, true);
  }
}

}  // namespace Feature::Debug
