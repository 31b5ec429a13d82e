/*
 * Plugs AI modules into the shared fusing flow. The base class does the grouping and merging and
 * calls back through the private overrides, while the classes here supply the item types, the row
 * template, the icon and the event that tells of a finished fusion.
 */
#pragma once

#include "workshop/fusing/FuseResultScreenBase.h"
#include "workshop/fusing/FuseScreenBase.h"

namespace Feature::AiModules {

// Adds nothing to its base, but gives _fuseRowTemplate a row type of its own to refer to.
class AiModulesFuseRow final : public InventoryScreen::UI::FuseItemsRow {};

/// The view that fuses AI modules.
class AiModulesFuseScreen final : public InventoryScreen::UI::FuseScreenBase {
 public:
  Engine::Event<std::shared_ptr<Inventory::InventoryItem>> OnAiModulesFused;

  AiModulesFuseScreen() : FuseScreenBase(Logger::GetLogger<AiModulesFuseScreen>()) {}

  void Init(AbstractContext& context) { FuseScreenBase::Init(context, Inventory::kAiModuleItemTypes); }

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<InventoryScreen::UI::FuseItemsRow> RowTemplateFor(const Inventory::InventoryItem& item) const override;
  // The base calls this after the merge, so the item already has its new rarity.
  void AnnounceFused(const std::shared_ptr<Inventory::InventoryItem>& item) override { OnAiModulesFused.Raise(item); }

  Engine::Template<AiModulesFuseRow> _fuseRowTemplate;
};

/// A fused AI module.
class AiModulesFuseResultScreen final : public InventoryScreen::UI::FuseResultScreenBase {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void ShowDetails(const Inventory::InventoryItem& item, const Inventory::InventoryItemData& itemData) override;

  Engine::Ref<InventoryScreen::UI::ItemIconStatic> _itemIcon;
};

}  // namespace Feature::AiModules
