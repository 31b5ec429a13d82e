#pragma once

#include "engine/ui/Button.h"
#include "workshop/widgets/RarityWidgets.h"

namespace Feature::InventoryScreen::UI {

/// What the panel of a details popup tells of any item, and its equip button.
class DetailsPanelBase : public Engine::Component {
 public:
  Engine::Event<> OnEquipPressed;

  void Init(AbstractContext& context);

  void Describe(Engine::Fields& fields) override;

 protected:
  void OnCreate() override;
  void ShowBasics(const SaveFile::Inventory::InventoryItem& item, const Inventory::InventoryItemData& itemData);

  const Inventory::InventoryConfigService* _configService = nullptr;

 private:
  Engine::Ref<Common::UI::RarityTitlePlate> _rarityTitlePlate;
  Engine::Ref<Common::UI::RarityEffectsBlock> _rarityEffectsBlock;
  Engine::Ref<Engine::Text> _itemNameText;
  Engine::Ref<Engine::Button> _equipButton;
};

}  // namespace Feature::InventoryScreen::UI
