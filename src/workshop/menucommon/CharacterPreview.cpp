/*
 * Shows a character in the menus with its costume, weapons and head. The equipped items are looked
 * up, the preview figures of the three are requested together, and once all have arrived the
 * costume is built first, since the weapons and the head take their places from it. `Init` must
 * come before `ShowEquippedItems`, which uses the services stored there; `LoadAssets` takes its
 * own from the context and can run without it. Each new show cancels the one before, so a slow
 * load cannot overwrite a later choice.
 */
#include "workshop/menucommon/CharacterPreview.h"

#include "engine/assets/Fields.h"
#include "framework/assets/AssetProvider.h"
#include "framework/registry/AbstractContext.h"
#include "framework/utilities/TransformExtensions.h"
#include "workshop/inventory/InventoryService.h"

namespace Feature::MenuCommon {

using namespace Engine;
using namespace Inventory;
using Common::UtilitiesExtensions::TransformExtensions::DestroyChildren;

namespace {

// `figure` picks which preview of the item to load, so one function serves the costume and both
// weapons. It is a plain function: the request goes out during the call, and `item` is not needed
// afterwards. Without an item or a figure, nothing is requested.
template <typename Figure>
Task<std::shared_ptr<ObjectTemplate>> StartLoad(IAssetProvider& assetProvider, const InventoryItemData* item,
                                                Figure InventoryItemData::*figure, const CancellationToken& token) {
  if (!item || !(item->*figure)) return {};
  return assetProvider.LoadAsset<ObjectTemplate>((item->*figure).Key(), token);
}

// A load that ends after the cancellation gives an empty template. The parameters are taken by
// value because the coroutine outlives the call that started it, and references to the caller's
// locals would dangle.
template <typename T>
Task<Template<T>> UnlessCancelled(Task<std::shared_ptr<ObjectTemplate>> load, CancellationToken token) {
  std::shared_ptr<ObjectTemplate> figure = co_await load;
  if (token.IsCancellationRequested()) co_return Template<T>();
  co_return Template<T>(std::move(figure));
}

// The three requests were already made when the arguments were built, so awaiting them one by one
// does not delay the later ones.
Task<CharacterPreviewTemplates> AwaitInOrder(Task<Template<CharacterPreviewCostume>> costume, Task<Template<>> ranged,
                                             Task<Template<>> melee) {
  CharacterPreviewTemplates templates;
  templates.CostumeTemplate = co_await costume;
  templates.RangedWeaponTemplate = co_await ranged;
  templates.MeleeWeaponTemplate = co_await melee;
  co_return templates;
}

template <typename T>
Ref<T> Replace(Transform& container, const Template<T>& content) {
  // The old children go even when there is no new content, so an empty template clears the
  // container. Doing this after `Instantiate` would destroy the new figure as well.
  DestroyChildren(container);
  if (!content) return nullptr;
  const Ref<T> instance = Instantiate(content, container);
  instance->GetTransform().SetLocalPosition(Vector2::Zero());
  return instance;
}

}  // namespace

// All three are required because `CharacterPreview` uses them without a test once the costume is
// built.
void CharacterPreviewCostume::Describe(Fields& fields) {
  fields("_meleeWeaponContainer", _meleeWeaponContainer).Required();
  fields("_rangedWeaponContainer", _rangedWeaponContainer).Required();
  fields("_headMarker", _headMarker).Required();
}

// Not a coroutine, and neither are the three methods it calls, so the task does not refer to the
// loader. Callers rely on this: they load through a temporary, which is gone before the figures
// arrive.
Task<CharacterPreviewTemplates> CharacterPreviewLoader::Load(CharacterPreviewItems items,
                                                             CancellationToken cancellationToken) const {
  return AwaitInOrder(LoadCostume(items.Costume, cancellationToken),
                      LoadRangedWeapon(items.RangedWeapon, cancellationToken),
                      LoadMeleeWeapon(items.MeleeWeapon, cancellationToken));
}

Task<Template<CharacterPreviewCostume>> CharacterPreviewLoader::LoadCostume(const InventoryItemData* item,
                                                                            CancellationToken cancellationToken) const {
  // The token is still needed by `StartLoad`, so it is moved away only in the next statement.
  auto load = StartLoad(*_assetProvider, item, &InventoryItemData::CharacterCostumeMenuPreview, cancellationToken);
  return UnlessCancelled<CharacterPreviewCostume>(std::move(load), std::move(cancellationToken));
}

Task<Template<>> CharacterPreviewLoader::LoadRangedWeapon(const InventoryItemData* item,
                                                          CancellationToken cancellationToken) const {
  auto load = StartLoad(*_assetProvider, item, &InventoryItemData::CharacterRangedWeaponMenuPreview, cancellationToken);
  return UnlessCancelled<SceneObject>(std::move(load), std::move(cancellationToken));
}

Task<Template<>> CharacterPreviewLoader::LoadMeleeWeapon(const InventoryItemData* item,
                                                         CancellationToken cancellationToken) const {
  auto load = StartLoad(*_assetProvider, item, &InventoryItemData::CharacterMeleeWeaponMenuPreview, cancellationToken);
  return UnlessCancelled<SceneObject>(std::move(load), std::move(cancellationToken));
}

// The default templates are optional. With neither a loaded costume nor a default one, the costume
// container is left empty.
void CharacterPreview::Describe(Fields& fields) {
  fields("_costumeContainer", _costumeContainer).Required();
  fields("_characterHead", _characterHead).Required();
  fields("_characterType", _characterType);
  fields("_defaultCostumeTemplate", _defaultCostumeTemplate);
  fields("_defaultRangedWeaponTemplate", _defaultRangedWeaponTemplate);
}

// Loads the same figures that `ShowEquippedItems` would ask for, but drops the templates and
// leaves the scene alone.
Task<> CharacterPreview::LoadAssets(AbstractContext& context, IAssetProvider& assetProvider, CancellationToken token,
                                    InventoryItemOwner characterType) {
  const CharacterPreviewItems items =
      FindEquippedItems(context.Require<InventoryService>(), context.Require<InventoryConfigService>(), characterType);
  return WithoutResult(CharacterPreviewLoader(assetProvider).Load(items, std::move(token)));
}

CharacterPreviewItems CharacterPreview::FindEquippedItems(const InventoryService& inventoryService,
                                                          const InventoryConfigService& inventoryConfig,
                                                          InventoryItemOwner characterType) {
  const auto find = [&](InventoryItemCategory category) {
    const auto item = inventoryService.FindEquippedItem(category, characterType);
    // A category with nothing equipped gives null, which the loader accepts.
    return item ? inventoryConfig.FindItemData(item->ItemId) : nullptr;
  };
  using enum InventoryItemCategory;
  // The values are matched by position, so their order must follow the fields of
  // `CharacterPreviewItems`.
  return {find(Costume), find(RangedWeapon), find(MeleeWeapon)};
}

void CharacterPreview::Init(AbstractContext& context, IAssetProvider& assetProvider) {
  _inventoryService = &context.Require<InventoryService>();
  _inventoryConfig = &context.Require<InventoryConfigService>();
  _assetProvider = assetProvider;
}

Task<> CharacterPreview::ShowEquippedItems(InventoryItemOwner characterType) {
  // The source is replaced before the old one is cancelled, and the token below comes from the new
  // one. Taking the token first would cancel this show along with the one before.
  std::exchange(_cancellationTokenSource, {}).Cancel();
  return ShowCustomItemsImplementation(FindEquippedItems(*_inventoryService, *_inventoryConfig, characterType),
                                       _cancellationTokenSource.Token());
}

Task<> CharacterPreview::ShowCustomItemsImplementation(CharacterPreviewItems items, CancellationToken token) {
  const CharacterPreviewTemplates loaded = co_await CharacterPreviewLoader(*_assetProvider).Load(items, token);
  // Cancelled loads come back empty, and empty means the default below. Without this test an
  // outdated show would put the default costume over the newer one.
  if (token.IsCancellationRequested()) co_return;

  const Ref<CharacterPreviewCostume> costume =
      Replace(*_costumeContainer, loaded.CostumeTemplate.Get() ? loaded.CostumeTemplate : _defaultCostumeTemplate);
  // Without a costume there are no containers for the weapons and no marker for the head, so
  // nothing more can be placed.
  if (!costume) co_return;
  Replace(costume->RangedWeaponContainer(),
          loaded.RangedWeaponTemplate ? loaded.RangedWeaponTemplate : _defaultRangedWeaponTemplate);
  // There is no default melee weapon: without a loaded one the container is just cleared.
  Replace(costume->MeleeWeaponContainer(), loaded.MeleeWeaponTemplate);
  DestroyChildren(costume->HeadMarker());
  // The marker belongs to the new costume, so the head can be moved only now. It is moved to the
  // marker's position, not rebuilt.
  _characterHead->SetPosition(costume->HeadMarker().Position());
}

}  // namespace Feature::MenuCommon
