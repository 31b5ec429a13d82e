/*
 * Builds the grid of owned items, tracks the selected card and saves changes to what is equipped.
 * A derived screen picks the items and calls ShowItems, which selects a card and so refreshes the
 * right panel; clicks later go the same way through Select. The items are shared with the
 * inventory data, so a change to one is a change to the inventory, and SetEquipped commits it.
 */
#include "workshop/details/DetailsScreenBase.h"

#include <algorithm>

#include "analytics/tracker/AnalyticsTracker.h"
#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"
#include "framework/registry/AbstractContext.h"
#include "framework/utilities/TransformExtensions.h"
#include "workshop/inventory/ItemOrder.h"

namespace Feature::InventoryScreen::UI {

using Engine::RectTransform;
using Inventory::InventoryItem;
using Inventory::InventoryItems;

void DetailsScreenBase::Init(AbstractContext& context) {
  _inventoryService = &context.Require<Inventory::InventoryService>();
  _configService = &context.Require<Inventory::InventoryConfigService>();
  _analytics = &context.Require<Analytics::AnalyticsTracker>();
}

InventoryItems DetailsScreenBase::OwnedItems(Inventory::InventoryItemType type) const {
  InventoryItems items;
  for (const auto& item : _inventoryService->GetInventoryData().Items) {
    const Inventory::InventoryItemData* data = _configService->FindItemData(item->ItemId);
    // Items without configuration data are left out, so callers may look up the data of a listed
    // item without a check.
    if (data && data->Type() == type) items.push_back(item);
  }
  return items;
}

InventoryItems DetailsScreenBase::ListedItems(Inventory::InventoryItemType type) const {
  InventoryItems items = OwnedItems(type);
  // The sort is stable: items that rank the same stay in the order they were gained. The
  // projection returns a reference, which avoids copying items.
  std::ranges::stable_sort(items, Inventory::IsListedBefore, [](const auto& item) -> auto& { return *item; });
  return items;
}

void DetailsScreenBase::ShowItems(const InventoryItems& items, Engine::Ref<ItemCardToEquip> cardTemplate,
                                  const std::shared_ptr<InventoryItem>& selection) {
  // Cleared before the cards are destroyed, or Select would later deselect a card that is gone.
  _selectedItemCard = nullptr;
  _displayedItemCards.clear();
  ::Common::UtilitiesExtensions::TransformExtensions::DestroyChildrenImmediate(_scrollContent);

  _itemCardSize = RectTransform::Of(*cardTemplate).SizeDelta();
  // Starts at one, so an empty grid still has the height of a row.
  int rows = 1;
  for (int i = 0; i < std::ssize(items); ++i) {
    const int row = i / kColumns;
    // Rows run downwards, hence the minus. Item 5 is in row 2, column 1: with cards of 200 by 100
    // and margins of 10, it lands at (210, -210).
    const Engine::Vector2 cell(static_cast<float>(i % kColumns), static_cast<float>(-row));
    const Engine::Ref<ItemCardToEquip> card = Engine::Instantiate(cardTemplate, _scrollContent);
    card->Init(*_configService);
    card->UpdateVisualState(items[i]);
    card->OnClicked.Subscribe(this, &DetailsScreenBase::OnItemClicked);
    RectTransform::Of(*card).SetAnchoredPosition(cell * _itemCardSize +
                                                 Engine::Vector2(_scrollExtraSpaceLeft, -_scrollExtraSpaceTop));
    _displayedItemCards.push_back(card);
    rows = row + 1;
  }
  const float height = _scrollExtraSpaceTop + _scrollExtraSpaceBottom + _itemCardSize.y * static_cast<float>(rows);
  _scrollContent->SetSizeDelta({_scrollContent->SizeDelta().x, height});

  // Nothing is selected in an empty grid, and the right panel is not updated.
  if (items.empty()) return;
  const auto selected = std::ranges::find(items, selection);
  // Cards and items share their indices. The search compares pointers, so a null selection matches
  // nothing and gives the first card.
  Select(*_displayedItemCards[selected == items.end() ? 0 : selected - items.begin()]);
}

void DetailsScreenBase::OnItemClicked(ItemCardToEquip& clickedItemCard) {
  clickedItemCard.DisplayedItem()->IsNew = false;
  clickedItemCard.UpdateVisualState(clickedItemCard.DisplayedItem());
  Select(clickedItemCard);
}

void DetailsScreenBase::Select(ItemCardToEquip& card) {
  // Deselecting comes first, so that a second click on the same card leaves it selected.
  if (_selectedItemCard) _selectedItemCard->SetSelected(false);
  _selectedItemCard = &card;
  card.SetSelected(true);
  // Comes last because the panel reads SelectedItem, which depends on the card stored above.
  UpdateRightPanel();
}

std::shared_ptr<InventoryItem> DetailsScreenBase::SelectedItem() const {
  return _selectedItemCard ? _selectedItemCard->DisplayedItem() : nullptr;
}

void DetailsScreenBase::SetEquipped(InventoryItem& item, bool isEquipped) {
  item.Equipped = isEquipped;
  item.IsNew = false;
  _inventoryService->Commit().Forget();
}

void DetailsScreenBase::ShowEquipChange() {
  UpdateRightPanel();
  // Every card is redrawn, since equipping one item may have unequipped others. Order and
  // selection stay as they are.
  for (const auto& card : _displayedItemCards) card->UpdateVisualState(card->DisplayedItem());
}

void DetailsScreenBase::ReportEquipped(const Inventory::InventoryItemData& itemData) {
  const bool isHuman = itemData.Owner == Inventory::InventoryItemOwner::Human;
  _analytics->OnItemEquipped(itemData.ItemName, itemData.ItemCategory, isHuman ? "player" : "robot");
}

void DetailsScreenBase::HideCardsOutOfView() {
  // A row to spare at each end covers the scrolling that is still to come in this frame.
  const float viewHeight = RectTransform::Of(*_scrollContent->GetSceneObject().Parent())->Size().y;
  // With rows of 100, a view of 400 and a scroll of 250, top is -50 and bottom is -750. Cards at
  // -110 to -710 stay active, while those at -10 and -810 are hidden.
  const float top = -_scrollContent->AnchoredPosition().y + 2 * _itemCardSize.y;
  const float bottom = top - viewHeight - 3 * _itemCardSize.y;
  for (const auto& card : _displayedItemCards) {
    const float cardTop = RectTransform::Of(*card).AnchoredPosition().y;
    card->GetSceneObject().SetActive(cardTop <= top && cardTop >= bottom);
  }
}

void DetailsScreenBase::Describe(Engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("_scrollContent", _scrollContent).Required();
  fields("_scrollExtraSpaceTop", _scrollExtraSpaceTop);
  fields("_scrollExtraSpaceBottom", _scrollExtraSpaceBottom);
  fields("_scrollExtraSpaceLeft", _scrollExtraSpaceLeft);
}

}  // namespace Feature::InventoryScreen::UI
