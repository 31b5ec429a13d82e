/*
 * Keeps a skill's place in the config, as page, row and index within the row, together with the
 * state last worked out for it. Init must come before UpdateVisualState, and until that has run
 * the getters return only zeros and false. Row and Skill go back to the config through the stored
 * place.
 */
#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIStateActivator.h"
#include "workshop/inventory/InventoryService.h"

namespace Feature::RobotSkillTree {

/// One skill in the chain: locked, on offer or bought.
class RobotSkillTreeSkillNode final : public Engine::Component {
 public:
  Engine::Event<RobotSkillTreeSkillNode&> OnClicked;

  void Init(const Inventory::InventoryService& inventoryService,
            const Inventory::InventoryConfigService& configService);
  // Call it again after a purchase: the node does not watch the service, and its flags stay as
  // they were until then.
  void UpdateVisualState(int pageIndex, int rowIndex, int skillIndex, bool isLast);
  void ShowOnPurchasedAnimation() { _animation->Play(_onPurchasedClip); }

  int PageIndex() const { return _pageIndex; }
  int RowIndex() const { return _rowIndex; }
  int SkillIndex() const { return _skillIndex; }
  /// The chain ends here.
  bool IsLast() const { return _isLast; }
  /// Bought.
  bool IsUnlocked() const { return _isUnlocked; }
  /// Bought, or all that comes before it is.
  bool EligibleForUnlock() const { return _eligibleForUnlock; }
  // Locked is neither eligible nor unlocked, on offer is eligible only, and bought is both, so the
  // second test is what leaves out bought skills.
  bool IsOnOffer() const { return _eligibleForUnlock && !_isUnlocked; }
  const Inventory::RobotSkillsRowConfig& Row() const;
  const Inventory::RobotSkillDescription& Skill() const { return Row().Skills.at(_skillIndex); }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;

  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::Image> _abilityIcon;
  Engine::Ref<Engine::Image> _abilityIconLocked;
  Engine::Ref<Engine::SceneObject> _purchasedBadge;
  Engine::Ref<Engine::SceneObject> _rightConnector;
  Engine::Ref<Common::UI::UIStateActivator> _stateActivator;
  Engine::Ref<Engine::Text> _title;
  Engine::Ref<Engine::ClipPlayer> _animation;
  std::shared_ptr<Engine::AnimationClip> _onPurchasedClip;
  int _pageIndex = 0;
  int _rowIndex = 0;
  int _skillIndex = 0;
  bool _isLast = false;
  // Once UpdateVisualState has run, this being true implies that _eligibleForUnlock is true as
  // well.
  bool _isUnlocked = false;
  bool _eligibleForUnlock = false;
  // Null until Init. The node does not own the services, so both must outlive its use of them.
  const Inventory::InventoryService* _inventoryService = nullptr;
  const Inventory::InventoryConfigService* _configService = nullptr;
};

}  // namespace Feature::RobotSkillTree
