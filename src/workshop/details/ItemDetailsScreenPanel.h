/*
 * A display that its screen feeds through Show and listens to through events, while the panel
 * itself only reads from the inventory service. Init has to come before Show, because the service
 * pointer is null until then.
 */
#pragma once

#include "engine/animation/FeedbackPlayer.h"
#include "framework/ui/AnimatedNumber.h"
#include "framework/ui/UIStateActivator.h"
#include "workshop/details/DetailsPanelBase.h"
#include "workshop/inventory/InventoryService.h"
#include "workshop/widgets/ItemCardBase.h"

namespace Feature::InventoryScreen::UI {

/// The selected piece of gear: its level and power, and the price of its type's next level.
class ItemDetailsScreenPanel final : public DetailsPanelBase {
 public:
  // Carries no item, so the listener works on its own current selection.
  Engine::Event<> OnUpgradePressed;

  void Init(AbstractContext& context);
  /// When the same item is shown again, its power counts to the new value.
  void Show(std::shared_ptr<Inventory::InventoryItem> item);
  // Kept apart from Show, which also runs for plain selection changes, where no upgrade has
  // happened.
  void PlayOnItemUpgradedEffect() { _onItemUpgradedEffect->Play(); }

  void Describe(Engine::Fields& fields) override;

 private:
  using Activator = Engine::Ref<::Common::UI::UIStateActivator>;

  void OnCreate() override;
  void ShowOwner(Inventory::InventoryItemOwner owner);
  void ShowUpgradeButton(const Inventory::InventoryItemTypeSummary& summary);
  void ShowPrice(const Inventory::InventoryItemTypeSummary& summary, Inventory::InventoryItemType type);

  // After ShowOwner exactly one of the two icons is active.
  Engine::Ref<ItemIconStatic> _selectedItemIconHuman;
  Engine::Ref<ItemIconStatic> _selectedItemIconRobot;
  Engine::Ref<Engine::Text> _itemLevelText;
  Engine::Ref<::Common::UI::AnimatedNumber> _itemPowerNumber;
  Engine::Ref<Engine::FeedbackPlayer> _onItemUpgradedEffect;
  Activator _equipButtonStateActivator;
  Engine::Ref<Engine::Button> _upgradeButton;
  Activator _upgradeButtonStateActivator;
  Engine::Ref<Engine::SceneObject> _canUpgradeBadge;
  // For an equipped item exactly one of this plate and _upgradeButton is visible, depending on
  // whether its type has reached the maximum level.
  Engine::Ref<Engine::SceneObject> _maxLevelPlate;
  Engine::Ref<Engine::SceneObject> _blueprintsBlock;
  // Hidden together with _blueprintsBlock at the maximum level.
  Engine::Ref<Engine::SceneObject> _priceBlock;
  Engine::Ref<Engine::Image> _blueprintIcon;
  Activator _blueprintsStateActivator;
  Activator _moneyStateActivator;
  Engine::Ref<Engine::Text> _upgradeBlueprintsText;
  Engine::Ref<Engine::Text> _upgradeMoneyText;
  Inventory::InventoryService* _inventoryService = nullptr;
  // The item passed to the latest Show, or null. Its identity tells a refresh from a new
  // selection.
  std::shared_ptr<Inventory::InventoryItem> _item;
};

}  // namespace Feature::InventoryScreen::UI
