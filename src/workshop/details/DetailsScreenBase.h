#pragma once

#include "engine/animation/FeedbackPlayer.h"
#include "engine/assets/Template.h"
#include "framework/popups/BasePopup.h"
#include "workshop/details/ItemCardToEquip.h"
#include "workshop/inventory/InventoryService.h"

namespace Feature::InventoryScreen::UI {

/// The owned items of one type in a scrolling grid, one of them selected for the panel beside it.
class DetailsScreenBase : public ::Common::UI::Popups::BasePopup {
 public:
  /// Selects the card. Its item is no longer new, which reaches the disk with the next commit.
  void OnItemClicked(ItemCardToEquip& clickedItemCard);
  virtual void UpdateRightPanel() = 0;

  void Describe(Engine::Fields& fields) override;

 protected:
  void Init(AbstractContext& context);

  /// In the order they were gained.
  Inventory::InventoryItems OwnedItems(Inventory::InventoryItemType type) const;
  Inventory::InventoryItems ListedItems(Inventory::InventoryItemType type) const;
  /// Rebuilds the grid. Without a card for `selection`, the first is selected.
  void ShowItems(const Inventory::InventoryItems& items, Engine::Ref<ItemCardToEquip> cardTemplate,
                 const std::shared_ptr<Inventory::InventoryItem>& selection);
  /// Null while the grid is empty.
  std::shared_ptr<Inventory::InventoryItem> SelectedItem() const;
  /// Commits. The item is no longer new.
  void SetEquipped(Inventory::InventoryItem& item, bool isEquipped);
  /// The panel and the badges of every card, after a change of what is equipped.
  void ShowEquipChange();
  void ReportEquipped(const Inventory::InventoryItemData& itemData);

  Inventory::InventoryService* _inventoryService = nullptr;
  const Inventory::InventoryConfigService* _configService = nullptr;
  Analytics::AnalyticsTracker* _analytics = nullptr;

 private:
  static constexpr int kColumns = 2;

  void OnLateFrame() override {
    BasePopup::OnLateFrame();
    HideCardsOutOfView();
  }
  void Select(ItemCardToEquip& card);
  /// Keeps the cost of a frame the same however long the list is.
  void HideCardsOutOfView();

  Engine::Ref<Engine::RectTransform> _scrollContent;
  float _scrollExtraSpaceTop = 10;
  float _scrollExtraSpaceBottom = 10;
  float _scrollExtraSpaceLeft = 10;
  Engine::Vector2 _itemCardSize;
  std::vector<Engine::Ref<ItemCardToEquip>> _displayedItemCards;
  Engine::Ref<ItemCardToEquip> _selectedItemCard;
};

}  // namespace Feature::InventoryScreen::UI
