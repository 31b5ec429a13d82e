/*
 * Draws the two kinds of panel on the skill tree's screen: a page panel, which leads to a
 * neighbouring page, and the skill panel, which describes the selected skill and offers it for
 * sale. Both keep pointers to the services given to `Init`, so `Init` comes before any update and
 * the services must outlive the panels. Neither acts on a press itself; each raises an event and
 * leaves the page change or the purchase to its subscriber.
 */
#include "workshop/skilltree/RobotSkillTreePanels.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"

namespace Feature::RobotSkillTree {

void RobotSkillTreePagePanel::OnCreate() {
  _button->OnClick.Subscribe(this, [this] { OnClicked.Raise(*this); });
}

void RobotSkillTreePagePanel::Init(const Inventory::InventoryService& inventoryService,
                                   const Inventory::InventoryConfigService& configService, int pageIndex) {
  _inventoryService = &inventoryService;
  _pageIndex = pageIndex;
  const Inventory::RobotSkillsPageConfig& page = *configService.Config().RobotSkillTree->Pages.at(pageIndex);
  _pageIcon->SetSprite(page.Icon);
  _pageTitle->SetText(page.Title);
  // Comes last, as it reads the service and the page index stored above.
  UpdateVisualState();
}

void RobotSkillTreePagePanel::UpdateVisualState() {
  if (!_states) return;
  _states->SetCurrentStateId(_inventoryService->IsRobotSkillPageUnlocked(_pageIndex) ? "Available" : "Locked");
}

void RobotSkillTreePagePanel::PlayAllSkillsUnlockedAnimation() {
  if (_allSkillsUnlockedAnimation) _allSkillsUnlockedAnimation->Play();
}

void RobotSkillTreePagePanel::Describe(Engine::Fields& fields) {
  fields("_button", _button).Required();
  fields("_pageIcon", _pageIcon).Required();
  fields("_pageTitle", _pageTitle).Required();
  fields("_states", _states);
  fields("_allSkillsUnlockedAnimation", _allSkillsUnlockedAnimation);
}

void RobotSkillTreeSkillPanel::OnCreate() {
  _purchaseButton->OnClick.Subscribe(this, [this] { OnPurchaseClicked.Raise(); });
}

void RobotSkillTreeSkillPanel::Init(const Inventory::InventoryService& inventoryService,
                                    const Inventory::InventoryConfigService& configService) {
  _inventoryService = &inventoryService;
  _configService = &configService;
}

void RobotSkillTreeSkillPanel::UpdateVisualState(const RobotSkillTreeSkillNode& node) {
  const Inventory::RobotSkillDescription& skill = node.Skill();
  const Inventory::RobotSkillTypeData* type = _configService->FindRobotSkillTypeData(skill.Type);
  // A type that the config does not know gets these fixed texts, while price and button still work
  // from the skill itself.
  _skillTitle->SetText(type ? type->Title : "Title");
  _skillDescription->SetText(type ? type->Description : "Description");
  _skillPrice->SetText(Engine::Format("{0}", skill.Cost));

  const bool isBought = _inventoryService->IsRobotSkillUnlocked(node.Row(), node.SkillIndex());
  // Having exactly the cost is enough: 5 points cover a skill that costs 5, 4 do not.
  const bool isAffordable = _inventoryService->GetInventoryData().IntelligencePoints >= skill.Cost;
  _purchaseButton->SetInteractable(isAffordable);
  // Bought is asked first, so an owned skill reads `Disabled` however many points are left.
  _purchaseButtonActivator->SetCurrentStateId(isBought ? "Disabled" : isAffordable ? "Enabled" : "NotEnoughResources");
}

void RobotSkillTreeSkillPanel::Describe(Engine::Fields& fields) {
  fields("_purchaseButton", _purchaseButton).Required();
  fields("_purchaseButtonActivator", _purchaseButtonActivator).OrFromSameObject().Required();
  fields("_skillTitle", _skillTitle).Required();
  fields("_skillDescription", _skillDescription).Required();
  fields("_skillPrice", _skillPrice).Required();
}

}  // namespace Feature::RobotSkillTree
