#pragma once

#include "engine/assets/Template.h"
#include "shell/savefile/InventoryData.h"
#include "workshop/widgets/RarityColorApplier.h"

namespace Feature::InventoryScreen::Common::UI {

/// What one rarity adds to an item; greyed while the item is less rare. The first row also holds the item's
/// description, and one that holds nothing else is no perk: it shows neither a tick nor a lock.
class RarityEffectTextRow final : public Engine::Component {
 public:
  static std::string BuildRarityEffectText(const Inventory::InventoryConfigService& configService,
                                           const Inventory::InventoryItemData& itemConfig,
                                           const Inventory::InventoryRarityEffects& rarityEffects);

  void Init(const SaveFile::Inventory::InventoryItem& item, const Inventory::InventoryItemData& itemConfig,
            bool isFirstInList, const Inventory::InventoryRarityEffects& rarityEffects,
            const Inventory::InventoryConfigService& configService);

  void Describe(Engine::Fields& fields) override;

 private:
  std::vector<Engine::Ref<Engine::SceneObject>> _lockedVisuals;
  std::vector<Engine::Ref<Engine::SceneObject>> _unlockedVisuals;
  Engine::Ref<Engine::SceneObject> _previousConnector;
  Engine::Ref<Engine::Text> _description;
  Engine::Ref<Inventory::UI::RarityColorApplier> _rarityColors;
  Engine::Color _rarityInactiveColor{0.5f, 0.5f, 0.5f, 1};
};

/// An item's rows, in a scroll view.
class RarityEffectsBlock final : public Engine::Component {
 public:
  void Init(const Inventory::InventoryConfigService& configService, const SaveFile::Inventory::InventoryItem& item,
            const Inventory::InventoryItemData& itemConfig);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;

  Engine::Ref<Engine::RectTransform> _rarityEffectsScrollContent;
  Engine::Template<RarityEffectTextRow> _rarityEffectTextTemplate;
  float _rarityEffectsScrollExtraSpace = 10;
  Engine::Vector2 _rarityEffectTextSize;
};

class RarityTitlePlate final : public Engine::Component {
 public:
  void Init(const Inventory::InventoryConfigService& configService, Inventory::InventoryItemRarity rarity);

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<Inventory::UI::RarityColorApplier> _rarityColors;
  Engine::Ref<Engine::Text> _title;
};

}  // namespace Feature::InventoryScreen::Common::UI
