#pragma once

#include "engine/assets/Template.h"
#include "engine/async/Task.h"
#include "framework/Framework.h"
#include "workshop/inventory/InventoryItemConfig.h"

namespace Feature::Inventory {
class InventoryConfigService;
class InventoryService;
}  // namespace Feature::Inventory

namespace Feature::MenuCommon {

/// The root of a costume's menu figure: where the weapons and the head go.
class CharacterPreviewCostume final : public Engine::Component {
 public:
  Engine::Transform& MeleeWeaponContainer() const { return *_meleeWeaponContainer; }
  Engine::Transform& RangedWeaponContainer() const { return *_rangedWeaponContainer; }
  Engine::Transform& HeadMarker() const { return *_headMarker; }

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<Engine::Transform> _meleeWeaponContainer;
  Engine::Ref<Engine::Transform> _rangedWeaponContainer;
  Engine::Ref<Engine::Transform> _headMarker;
};

/// Null for what is not equipped.
struct CharacterPreviewItems {
  const Inventory::InventoryItemData* Costume = nullptr;
  const Inventory::InventoryItemData* RangedWeapon = nullptr;
  const Inventory::InventoryItemData* MeleeWeapon = nullptr;
};

struct CharacterPreviewTemplates {
  Engine::Template<CharacterPreviewCostume> CostumeTemplate;
  Engine::Template<> RangedWeaponTemplate;
  Engine::Template<> MeleeWeaponTemplate;
};

/// Loads the menu figures of the equipment through one provider. An item without a menu figure, or a load that was
/// cancelled, gives an empty template.
class CharacterPreviewLoader {
 public:
  explicit CharacterPreviewLoader(IAssetProvider& assetProvider) : _assetProvider(&assetProvider) {}

  /// Begins the three loads at once.
  Engine::Task<CharacterPreviewTemplates> Load(CharacterPreviewItems items,
                                               Engine::CancellationToken cancellationToken) const;
  Engine::Task<Engine::Template<CharacterPreviewCostume>> LoadCostume(
      const Inventory::InventoryItemData* item, Engine::CancellationToken cancellationToken) const;
  Engine::Task<Engine::Template<>> LoadRangedWeapon(const Inventory::InventoryItemData* item,
                                                    Engine::CancellationToken cancellationToken) const;
  Engine::Task<Engine::Template<>> LoadMeleeWeapon(const Inventory::InventoryItemData* item,
                                                   Engine::CancellationToken cancellationToken) const;

 private:
  IAssetProvider* _assetProvider;
};

/// The menu figure of the human or the robot in its equipped gear.
class CharacterPreview final : public Engine::Component {
 public:
  /// Fills the provider's cache, so that a later show does not wait.
  static Engine::Task<> LoadAssets(AbstractContext& context, IAssetProvider& assetProvider,
                                   Engine::CancellationToken cancellationToken,
                                   Inventory::InventoryItemOwner characterType);
  static CharacterPreviewItems FindEquippedItems(const Inventory::InventoryService& inventoryService,
                                                 const Inventory::InventoryConfigService& inventoryConfig,
                                                 Inventory::InventoryItemOwner characterType);

  void Init(AbstractContext& context, IAssetProvider& assetProvider);

  // Each cancels the show before it.
  Engine::Task<> ShowEquippedItems() { return ShowEquippedItems(_characterType); }
  Engine::Task<> ShowEquippedItems(Inventory::InventoryItemOwner characterType);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnDestroy() override { _cancellationTokenSource.Cancel(); }
  Engine::Task<> ShowCustomItemsImplementation(CharacterPreviewItems items, Engine::CancellationToken token);

  Engine::Ref<Engine::Transform> _costumeContainer;
  Engine::Ref<Engine::Transform> _characterHead;
  Inventory::InventoryItemOwner _characterType = Inventory::InventoryItemOwner::Human;
  Engine::Template<CharacterPreviewCostume> _defaultCostumeTemplate;
  Engine::Template<> _defaultRangedWeaponTemplate;
  Engine::CancellationSource _cancellationTokenSource;
  const Inventory::InventoryService* _inventoryService = nullptr;
  const Inventory::InventoryConfigService* _inventoryConfig = nullptr;
  Engine::Ref<IAssetProvider> _assetProvider;
};

}  // namespace Feature::MenuCommon
