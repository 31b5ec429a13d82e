#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIAttentionMarks.h"
#include "framework/ui/UIStateActivator.h"
#include "workshop/inventory/InventoryService.h"
#include "workshop/widgets/ItemCardBase.h"

namespace Feature::AiModules {

/// A socket in the robot's head: locked, empty, or holding one of the equipped modules.
class AiModulesSlot final : public InventoryScreen::UI::ItemCardBase {
 public:
  struct ItemInfo {
    /// Slot k holds the k-th equipped module in the order of the save file.
    std::shared_ptr<Inventory::InventoryItem> EquippedItem;
    bool HasSomethingNew = false;
    bool HasAtLeastOneItem = false;
  };

  Engine::Event<> OnClicked;

  /// Counted from 1.
  int AiModuleSlotNumber() const { return _skipItems + 1; }
  const std::shared_ptr<Inventory::InventoryItem>& ItemShown() const { return _itemShown; }

  ItemInfo GetItemInfo(const Inventory::InventoryService& inventoryService,
                       const Inventory::InventoryConfigService& configService) const;
  void UpdateVisualState(const Inventory::InventoryService& inventoryService,
                         const Inventory::InventoryConfigService& configService);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;

  Engine::Ref<Engine::Button> _button;
  Engine::Ref<::Common::UI::UIAttentionMarks> _attentionMarks;
  Engine::Ref<::Common::UI::UIStateActivator> _stateActivator;
  int _skipItems = 0;
  std::shared_ptr<Inventory::InventoryItem> _itemShown;
  Inventory::AggregatedRobotSkillTreeEffects _aggregatedEffects;
};

}  // namespace Feature::AiModules
