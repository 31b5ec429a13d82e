/*
 * Draws one skill of the chain in its present state. Init supplies the two services;
 * UpdateVisualState then asks them how the skill stands and caches the answer, which the getters
 * return until the next call. A click is passed on with the node itself as the argument, so one
 * handler can serve many nodes.
 */
#include "workshop/skilltree/RobotSkillTreeSkillNode.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Feature::RobotSkillTree {

void RobotSkillTreeSkillNode::OnCreate() {
  _button->OnClick.Subscribe(this, [this] { OnClicked.Raise(*this); });
}

void RobotSkillTreeSkillNode::Init(const Inventory::InventoryService& inventoryService,
                                   const Inventory::InventoryConfigService& configService) {
  _inventoryService = &inventoryService;
  _configService = &configService;
}

void RobotSkillTreeSkillNode::UpdateVisualState(int pageIndex, int rowIndex, int skillIndex, bool isLast) {
  _pageIndex = pageIndex;
  _rowIndex = rowIndex;
  _skillIndex = skillIndex;
  _isLast = isLast;
  _isUnlocked = _inventoryService->IsRobotSkillUnlocked(pageIndex, rowIndex, skillIndex);
  // A bought skill counts as eligible without a look at those before it, so the flag covers both
  // bought skills and those on offer.
  _eligibleForUnlock = _isUnlocked || _inventoryService->ArePreviousSkillsUnlocked(pageIndex, rowIndex, skillIndex);

  _purchasedBadge->SetActive(_isUnlocked);
  _button->SetInteractable(_eligibleForUnlock);
  _abilityIcon->GetSceneObject().SetActive(_eligibleForUnlock);
  _stateActivator->SetCurrentStateId(_eligibleForUnlock ? "Available" : "Locked");
  // Skill() finds its entry through the indices stored above, so they must be set by now. If the
  // type has no data, the title and both icons keep what they showed before.
  if (const Inventory::RobotSkillTypeData* type = _configService->FindRobotSkillTypeData(Skill().Type)) {
    _title->SetText(_eligibleForUnlock ? type->Title : "");
    _abilityIconLocked->SetSprite(type->IconLocked);
    _abilityIcon->SetSprite(type->Icon);
  }
  _rightConnector->SetActive(!isLast);
}

// Looked up anew on each call, so Init must have run; before the first UpdateVisualState the
// indices are zero and give the first row of the first page.
const Inventory::RobotSkillsRowConfig& RobotSkillTreeSkillNode::Row() const {
  return *_configService->Config().RobotSkillTree->Pages.at(_pageIndex)->Rows.at(_rowIndex);
}

void RobotSkillTreeSkillNode::Describe(Engine::Fields& fields) {
  fields("_button", _button).Required();
  fields("_abilityIcon", _abilityIcon).Required();
  fields("_abilityIconLocked", _abilityIconLocked).Required();
  fields("_purchasedBadge", _purchasedBadge).Required();
  fields("_rightConnector", _rightConnector).Required();
  fields("_stateActivator", _stateActivator).OrFromSameObject().Required();
  fields("_title", _title).Required();
  fields("_animation", _animation).OrFromSameObject().Required();
  fields("_onPurchasedClip", _onPurchasedClip).Required();
  // A clip can be checked only against a player that is there.
  if (_animation) _animation->CheckPlays(fields, _onPurchasedClip);
}

}  // namespace Feature::RobotSkillTree
