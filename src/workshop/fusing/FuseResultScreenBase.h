#pragma once

#include "framework/popups/BasePopup.h"
#include "workshop/widgets/RarityWidgets.h"

namespace Feature::InventoryScreen::UI {

/// Presents a freshly fused item: its name, its rarity and what that rarity adds.
class FuseResultScreenBase : public ::Common::UI::Popups::BasePopup {
 public:
  virtual void Init(AbstractContext& context);
  /// Of an item that the catalogue does not know, only the rarity shows.
  void ShowItem(const SaveFile::Inventory::InventoryItem& item);

  void Describe(Engine::Fields& fields) override;

 protected:
  const Inventory::InventoryConfigService* _configService = nullptr;

 private:
  virtual void ShowDetails(const SaveFile::Inventory::InventoryItem& item,
                           const Inventory::InventoryItemData& itemData) = 0;
  void ShowNewEffects(const Inventory::InventoryItemData& itemData, Inventory::InventoryItemRarity rarity);

  Engine::Ref<Common::UI::RarityTitlePlate> _rarityTitlePlate;
  Engine::Ref<Engine::Text> _itemTitle;
  Engine::Ref<Engine::SceneObject> _newEffectContainer;
  Engine::Ref<Engine::Text> _newEffectValue;
};

}  // namespace Feature::InventoryScreen::UI
