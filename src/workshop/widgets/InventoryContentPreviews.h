/*
 * Declares the reward cells and the asset that gathers their templates. A user takes a template
 * from the config, instantiates it and, if the cell has an Init, calls it with the reward. A cell
 * can also be put into the container of the one with an amount, whose text the user then sets.
 */
#pragma once

#include "engine/assets/Template.h"
#include "framework/ui/UIAttentionMarks.h"
#include "workshop/widgets/RarityColorApplier.h"

// The cells that stand for a reward.
namespace Feature::Inventory::UI {

// Human items, robot items and AI modules share this class and differ only in the template they
// are made from.
class InventoryContentPreviewItem final : public Engine::Component {
 public:
  void Init(const InventoryConfigService& configService, const InventoryContentItem& item);
  // Init leaves the marks alone, so showing or hiding them is up to the caller.
  Common::UI::UIAttentionMarks& AttentionMarks() const { return *_attentionMarks; }

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<Engine::Image> _itemIcon;
  Engine::Ref<RarityColorApplier> _rarityColors;
  Engine::Ref<Common::UI::UIAttentionMarks> _attentionMarks;
};

/// Shows the type of gear, not the amount.
class InventoryContentPreviewBlueprint final : public Engine::Component {
 public:
  void Init(const InventoryConfigService& configService, const InventoryContentBlueprints& blueprints);

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<Engine::Image> _blueprintTypeIcon;
  /// Where it says which gear the blueprints are for; a cell may leave that to its icon.
  Engine::Ref<Engine::Text> _blueprintTypeTitle;
};

/// A place for another cell, with a number beside it.
class InventoryContentPreviewWithAmount final : public Engine::Component {
 public:
  Engine::RectTransform& Container() const { return *_container; }
  Engine::Text& AmountText() const { return *_amountText; }

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<Engine::RectTransform> _container;
  Engine::Ref<Engine::Text> _amountText;
};

struct InventoryContentPreviewConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  // Chooses among ItemHuman, ItemRobot and AiModule only; the cells for random items have to be
  // picked by name.
  const Engine::Template<InventoryContentPreviewItem>& TemplateFor(const InventoryItemData& item) const;

  Engine::Template<InventoryContentPreviewWithAmount> PreviewWithAmount;
  // From here to ResourceIntelligencePoints the templates are bare transforms: such a cell says
  // only that there is a reward of its kind, and has no Init to call.
  Engine::Template<Engine::RectTransform> RandomItemHuman;
  Engine::Template<Engine::RectTransform> RandomItemRobot;
  Engine::Template<Engine::RectTransform> RandomAiModule;
  Engine::Template<Engine::RectTransform> RandomBlueprints;
  Engine::Template<Engine::RectTransform> ResourceCoins;
  Engine::Template<Engine::RectTransform> ResourceIntelligencePoints;
  Engine::Template<InventoryContentPreviewBlueprint> Blueprints;
  Engine::Template<InventoryContentPreviewItem> ItemHuman;
  Engine::Template<InventoryContentPreviewItem> ItemRobot;
  Engine::Template<InventoryContentPreviewItem> AiModule;
};

}  // namespace Feature::Inventory::UI
