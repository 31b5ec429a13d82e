#pragma once

#include "framework/ui/AnimatedNumber.h"
#include "workshop/fusing/FuseButton.h"
#include "workshop/gear/ItemSlot.h"
#include "workshop/menucommon/CharacterPreview.h"
#include "workshop/menucommon/CurrencyIndicators.h"

namespace Feature::InventoryScreen::UI {

/// Both fighters with their power, among the slots of their gear.
class ItemSlotsScreen final : public Engine::Component {
 public:
  Engine::Event<> OnFuseButtonClicked;
  Engine::Event<> OnBackButtonClicked;
  Engine::Event<ItemSlot&> OnItemCardClicked;

  static Engine::Task<> LoadOptionalAssets(AbstractContext& context, IAssetProvider& assetProvider,
                                           Engine::CancellationToken cancellationToken);

  void Init(AbstractContext& context, IAssetProvider& assetProvider);
  void UpdateVisualState();
  /// Fusing is unlocked for good once there has been something to fuse.
  void TryToSaveFusedData(bool canFuse);
  /// In the order of the slots.
  const std::vector<Inventory::InventoryItemType>& ItemTypes() const { return _itemTypes; }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;

  Engine::Ref<Engine::Button> _backButton;
  Engine::Ref<FuseButton> _fuseButton;
  // Any of these four may be missing.
  Engine::Ref<::Common::UI::AnimatedNumber> _humanPowerText;
  Engine::Ref<::Common::UI::AnimatedNumber> _robotPowerText;
  Engine::Ref<MenuCommon::CharacterPreview> _humanCharacterPreview;
  Engine::Ref<MenuCommon::CharacterPreview> _robotCharacterPreview;
  Engine::Ref<MenuCommon::MoneyIndicator> _moneyIndicator;
  std::vector<Inventory::InventoryItemType> _itemTypes;
  std::vector<Engine::Ref<ItemSlot>> _inventoryItemCards;
  Inventory::InventoryService* _inventoryService = nullptr;
  const Inventory::InventoryConfigService* _configService = nullptr;
};

}  // namespace Feature::InventoryScreen::UI
