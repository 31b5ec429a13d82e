#pragma once

#include "shell/savefile/InventoryData.h"
#include "workshop/widgets/RarityColorApplier.h"

namespace Feature::InventoryScreen::UI {

/// An owned item's picture, on the colours of its rarity.
class ItemCardBase : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

 protected:
  void OnCreate() override;
  void Init(const Inventory::InventoryConfigService& config, const SaveFile::Inventory::InventoryItem& item);

  Engine::Ref<Engine::Image> _itemIcon;
  /// May be missing.
  Engine::Ref<Engine::Image> _abilityIcon;
  Engine::Ref<Inventory::UI::RarityColorApplier> _rarityColors;
};

class ItemIconStatic final : public ItemCardBase {
 public:
  using ItemCardBase::Init;
};

}  // namespace Feature::InventoryScreen::UI
