/*
 * Gear belongs to humans or robots, so both views here hold their templates or icons in pairs and
 * pick one by the item's owner. During a fusion the base class calls ReportFused first and
 * AnnounceFused after it.
 */
#pragma once

#include "framework/ui/AnimatedNumber.h"
#include "workshop/fusing/FuseResultScreenBase.h"
#include "workshop/fusing/FuseScreenBase.h"

namespace Feature::InventoryScreen::UI {

/// The view that fuses gear.
class FuseItemsScreen final : public FuseScreenBase {
 public:
  Engine::Event<std::shared_ptr<Inventory::InventoryItem>> OnItemsFused;

  FuseItemsScreen() : FuseScreenBase(Logger::GetLogger<FuseItemsScreen>()) {}

  // Must run before a fusion, because ReportFused uses the tracker that is fetched here.
  void Init(AbstractContext& context, std::span<const Inventory::InventoryItemType> itemTypes);

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<FuseItemsRow> RowTemplateFor(const Inventory::InventoryItem& item) const override;
  void ReportFused(const Inventory::InventoryItem& item) override;
  void AnnounceFused(const std::shared_ptr<Inventory::InventoryItem>& item) override { OnItemsFused.Raise(item); }

  Engine::Template<FuseItemsRow> _fuseRowTemplateHuman;
  Engine::Template<FuseItemsRow> _fuseRowTemplateRobot;
  Analytics::AnalyticsTracker* _analytics = nullptr;
};

/// Fused gear, with its power counting up from what it was.
class InventoryItemFuseResultScreen final : public FuseResultScreenBase {
 public:
  // Must run before ShowItem, which leads to ShowDetails and its power queries.
  void Init(AbstractContext& context) override;

  void Describe(Engine::Fields& fields) override;

 private:
  void ShowDetails(const Inventory::InventoryItem& item, const Inventory::InventoryItemData& itemData) override;

  Engine::Ref<ItemIconStatic> _itemIconHuman;
  Engine::Ref<ItemIconStatic> _itemIconRobot;
  Engine::Ref<Engine::Text> _powerValuePrevious;
  // Counts from the power in _powerValuePrevious up to that of the new rarity.
  Engine::Ref<::Common::UI::AnimatedNumber> _powerValueNew;
  // Not owned, and null until Init.
  Inventory::InventoryService* _inventoryService = nullptr;
};

}  // namespace Feature::InventoryScreen::UI
