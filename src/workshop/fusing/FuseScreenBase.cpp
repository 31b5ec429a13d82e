/*
 * Turns the groups of fusible items into rows and carries out a fusion when a row's button is
 * clicked. FuseItems checks the group, merges it into its first item, saves, calls the subclass
 * hooks and rebuilds all rows from the inventory. Init must come first, since it supplies the
 * services and the item types.
 */
#include "workshop/fusing/FuseScreenBase.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"
#include "framework/registry/AbstractContext.h"
#include "framework/utilities/TransformExtensions.h"
#include "workshop/inventory/ItemOrder.h"

namespace Feature::InventoryScreen::UI {

using Inventory::InventoryItem;
using Inventory::InventoryItemRarity;
using Inventory::InventoryItems;

void FuseScreenBase::Init(AbstractContext& context, std::span<const Inventory::InventoryItemType> itemTypes) {
  _inventoryService = &context.Require<Inventory::InventoryService>();
  _configService = &context.Require<Inventory::InventoryConfigService>();
  // A span does not own its elements, so they are copied for later updates.
  _itemTypes.assign(itemTypes.begin(), itemTypes.end());
}

void FuseScreenBase::UpdateVisualState() {
  std::vector<InventoryItems> groups = _inventoryService->GetFusingItems(_itemTypes);
  // Groups are ordered by their first items, so none of them may be empty.
  std::ranges::sort(groups, Inventory::IsListedBefore, [](const InventoryItems& group) -> auto& { return *group[0]; });
  _nothingToFuseContent->SetActive(groups.empty());
  _itemsToFuseContent->SetActive(!groups.empty());

  _itemRows.clear();
  ::Common::UtilitiesExtensions::TransformExtensions::DestroyChildrenImmediate(_scrollContent);
  for (InventoryItems& group : groups) {
    const Engine::Ref<FuseItemsRow> row = Engine::Instantiate(RowTemplateFor(*group[0]), _scrollContent);
    // The group is moved away only now, because choosing the template above still reads its first
    // item.
    row->Init(*_configService, std::move(group));
    row->OnFuseButtonClicked.Subscribe(this, &FuseScreenBase::FuseItems);
    _itemRows.push_back(row);
  }
  UpdateScrollableContentSizes();
}

void FuseScreenBase::UpdateScrollableContentSizes() {
  float depth = _scrollExtraSpaceTop;
  for (const auto& row : _itemRows) {
    Engine::RectTransform& rect = Engine::RectTransform::Of(*row);
    // Rows hang downwards, hence the negative offset. With 10 of space on top, two rows of height
    // 100 and 20 below, the rows sit at -10 and -110 and the content becomes 230 high.
    rect.SetAnchoredPosition({0, -depth});
    depth += rect.Size().y;
  }
  _scrollContent->SetSizeDelta({_scrollContent->SizeDelta().x, depth + _scrollExtraSpaceBottom});
}

void FuseScreenBase::FuseItems(FuseItemsRow& itemsRow) {
  const InventoryItems& pool = itemsRow.ItemsPool();
  const std::optional<InventoryItemRarity> rarity = FindFusedRarity(pool);
  // Both checks come before any change, so a refused fusion leaves the inventory as it was.
  if (!rarity || !IsOwned(pool)) return;

  Merge(pool, *rarity);
  _inventoryService->Commit().Forget();
  ReportFused(*pool[0]);
  _itemsFusedSound->Play();
  if (std::ranges::any_of(_itemRows, [&](const auto& row) { return row.Get() == &itemsRow; })) {
    AnnounceFused(pool[0]);
  } else {
    _logger.LogError("Item row mismatch, panic and recreate visuals...");
  }
  // Must stay last: it destroys the rows, and with them the list that pool refers to.
  UpdateVisualState();
}

std::optional<InventoryItemRarity> FuseScreenBase::FindFusedRarity(const InventoryItems& pool) const {
  const InventoryItemRarity rarity = pool.at(0)->Rarity;
  const Inventory::InventoryRarityDescription* description = _configService->FindRarityData(rarity);
  if (!description) return {};
  // The count must match exactly: where 3 items are needed, both 2 and 4 are refused.
  if (std::ssize(pool) != description->ItemsToFuse) {
    _logger.LogError("Suddenly invalid count of items to fuse ({0} != {1}.", pool.size(), description->ItemsToFuse);
    return {};
  }
  if (_configService->IsMaxRarity(rarity)) {
    _logger.LogError("Can't upgrade further (already of '{0}' rarity).", rarity);
    return {};
  }
  const std::optional<InventoryItemRarity> next = _configService->TryGetNextRarity(rarity);
  if (!next) _logger.LogError("Couldn't find next rarity after '{0}'.", rarity);
  return next;
}

bool FuseScreenBase::IsOwned(const InventoryItems& pool) const {
  const InventoryItems& owned = _inventoryService->GetInventoryData().Items;
  for (const auto& item : pool) {
    // Finds the very same object by its pointer; another item with equal contents does not count.
    if (std::ranges::find(owned, item) != owned.end()) continue;
    _logger.LogError("Suddenly item with ID '{0}' is not present in inventory.", item->ItemId);
    return false;
  }
  return true;
}

void FuseScreenBase::Merge(const InventoryItems& pool, InventoryItemRarity rarity) {
  // The first item is changed in place, so the inventory, which holds the same object, sees the
  // new rarity without an insertion.
  InventoryItem& fused = *pool[0];
  fused.Rarity = rarity;
  fused.Equipped = std::ranges::any_of(pool, &InventoryItem::Equipped);
  // Reads the Equipped value set just above, so the order of the two lines matters. A pool of one
  // equipped, one new and one plain item gives an equipped item that is not marked new.
  fused.IsNew = !fused.Equipped && std::ranges::any_of(pool, &InventoryItem::IsNew);
  // Skips the surviving first item, so 2 of 3 items leave the inventory. The pool still holds the
  // spent ones until its row is destroyed.
  for (const auto& spent : std::span(pool).subspan(1)) std::erase(_inventoryService->GetInventoryData().Items, spent);
}

void FuseScreenBase::Describe(Engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("_scrollContent", _scrollContent).Required();
  fields("_scrollExtraSpaceTop", _scrollExtraSpaceTop);
  fields("_scrollExtraSpaceBottom", _scrollExtraSpaceBottom);
  fields("_nothingToFuseContent", _nothingToFuseContent).Required();
}

}  // namespace Feature::InventoryScreen::UI
