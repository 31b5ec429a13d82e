#pragma once

#include "engine/animation/FeedbackPlayer.h"
#include "engine/assets/Template.h"
#include "framework/popups/BasePopup.h"
#include "workshop/fusing/FuseItemsRow.h"
#include "workshop/inventory/InventoryService.h"

namespace Feature::InventoryScreen::UI {

/// Lists the groups of items that can be fused, a row for each, and fuses them.
class FuseScreenBase : public ::Common::UI::Popups::BasePopup {
 public:
  void UpdateVisualState();
  void UpdateScrollableContentSizes();
  /// Turns the row's group into one item of the next rarity, and commits. A group that is no longer valid is refused.
  void FuseItems(FuseItemsRow& itemsRow);

  void Describe(Engine::Fields& fields) override;

 protected:
  explicit FuseScreenBase(Logger logger) : _logger(std::move(logger)) {}

  void Init(AbstractContext& context, std::span<const Inventory::InventoryItemType> itemTypes);

  Engine::Ref<Engine::SceneObject> _itemsToFuseContent;
  Engine::Ref<Engine::FeedbackPlayer> _itemsFusedSound;
  const Inventory::InventoryConfigService* _configService = nullptr;

 private:
  virtual Engine::Ref<FuseItemsRow> RowTemplateFor(const Inventory::InventoryItem& item) const = 0;
  virtual void ReportFused(const Inventory::InventoryItem& /*item*/) {}
  virtual void AnnounceFused(const std::shared_ptr<Inventory::InventoryItem>& item) = 0;

  /// The rarity that the pool would become. Logs why there is none.
  std::optional<Inventory::InventoryItemRarity> FindFusedRarity(const Inventory::InventoryItems& pool) const;
  bool IsOwned(const Inventory::InventoryItems& pool) const;
  /// The first item stays, as the result.
  void Merge(const Inventory::InventoryItems& pool, Inventory::InventoryItemRarity rarity);

  Engine::Ref<Engine::RectTransform> _scrollContent;
  float _scrollExtraSpaceTop = 10;
  float _scrollExtraSpaceBottom = 10;
  Engine::Ref<Engine::SceneObject> _nothingToFuseContent;
  Logger _logger;
  std::vector<Engine::Ref<FuseItemsRow>> _itemRows;
  Inventory::InventoryService* _inventoryService = nullptr;
  std::vector<Inventory::InventoryItemType> _itemTypes;
};

}  // namespace Feature::InventoryScreen::UI
