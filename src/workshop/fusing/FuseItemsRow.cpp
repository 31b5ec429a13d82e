/*
 * Fills a row with the icons of one group and a preview of the fused item.
 */
#include "workshop/fusing/FuseItemsRow.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Feature::InventoryScreen::UI {

void FuseItemsRow::Init(const Inventory::InventoryConfigService& configService, Inventory::InventoryItems items) {
  _itemsPool = std::move(items);
  // The group must not be empty, or at() throws. Its first item stands for all the others.
  const Inventory::InventoryItem& first = *_itemsPool.at(0);
  // With 3 items and 4 cards, cards 0 to 2 show and card 3 is hidden.
  for (std::size_t i = 0; i < _cards.size(); ++i) {
    const bool isShown = i < _itemsPool.size();
    _cards[i]->GetSceneObject().SetActive(isShown);
    if (isShown) _cards[i]->Init(configService, first);
  }
  // Without a next rarity the preview keeps the present one.
  _finalCard->Init(configService, {first.ItemId, configService.TryGetNextRarity(first.Rarity).value_or(first.Rarity)});
}

void FuseItemsRow::Describe(Engine::Fields& fields) {
  fields("_cards", _cards);
  fields("_finalCard", _finalCard).Required();
  fields("_fuseButton", _fuseButton).Required();
}

void FuseItemsRow::OnCreate() {
  _fuseButton->OnClick.Subscribe(this, [this] { OnFuseButtonClicked.Raise(*this); });
}

}  // namespace Feature::InventoryScreen::UI
