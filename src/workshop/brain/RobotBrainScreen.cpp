/*
 * Draws the frame around the tabs and turns its clicks into events. The tab plate reports an
 * index, which becomes a trigger for the listener, and the marks are then worked out again. Init
 * has to run before the marks are updated or a tab is changed, as both read the inventory service.
 */
#include "workshop/brain/RobotBrainScreen.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"
#include "framework/registry/AbstractContext.h"
#include "workshop/inventory/InventoryService.h"

namespace Feature::RobotBrain {
namespace {

constexpr int kSkillsTab = 0;
constexpr int kModulesTab = 1;

}  // namespace

void RobotBrainScreen::OnCreate() {
  _backButton->OnClick.Subscribe(this, [this] { OnBackButtonClicked.Raise(); });
  // Set before subscribing, so that the opening choice does not ask for a switch.
  _tabs->SetTabIndex(kSkillsTab);
  _tabs->OnTabChanged.Subscribe(this, [this](int index) { OnTabChanged(index); });
}

void RobotBrainScreen::Init(AbstractContext& context) {
  _inventoryService = &context.Require<Inventory::InventoryService>();
}

void RobotBrainScreen::UpdateVisualState() {
  const bool skills = _inventoryService->CanUnlockRobotSkill();
  const bool modules = _inventoryService->CanFuseAIModule() || _inventoryService->HasNewUnlockedAiModuleSlots() ||
                       _inventoryService->HasNewAIModules();
  // With the skills tab open (index 0), a skill to unlock and a new module, only the modules tab
  // gets a mark.
  _attentionMarkSkills->UpdateAttentionMarks(skills && _tabs->TabIndex() != kSkillsTab, false);
  _attentionMarkAiModules->UpdateAttentionMarks(modules && _tabs->TabIndex() != kModulesTab, false);
}

void RobotBrainScreen::OnTabChanged(int newTabIndex) {
  using enum RobotBrainTabTriggers;
  // Index 0 asks for the skills; every other index asks for the modules.
  OnTabSwitchRequested.Raise(newTabIndex == kSkillsTab ? RobotSkills : AiModules);
  UpdateVisualState();
}

void RobotBrainScreen::Describe(Engine::Fields& fields) {
  fields("_backButton", _backButton).Required();
  fields("_tabs", _tabs).Required();
  fields("_screenContainer", _screenContainer).Required();
  fields("_parallaxBackground", _parallaxBackground).Required();
  fields("_attentionMarkSkills", _attentionMarkSkills).Required();
  fields("_attentionMarkAiModules", _attentionMarkAiModules).Required();
}

}  // namespace Feature::RobotBrain
