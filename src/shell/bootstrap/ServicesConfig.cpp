/*
 * Binds the asset's fields by name and, while content is being validated, also holds the
 * campaign's item lists to this asset's inventory catalogue. An ordinary load stops after the
 * fields.
 */
#include "shell/bootstrap/ServicesConfig.h"

#include "campaign/ItemLists.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Fields.h"
#include "shell/bootstrap/BootstrapState.h"
#include "workshop/inventory/ItemListsCheck.h"

namespace Feature::Bootstrap {

void ServicesConfig::Describe(Engine::Fields& fields) {
  fields("MusicManager", MusicManager).Required();
  fields("FeedbackListener", FeedbackListener).Required();
  fields("InventoryConfig", InventoryConfig).Required();
  fields("ChatGptConfig", ChatGptConfig).Required();
  fields("DialogFeatureConfig", DialogFeatureConfig).Required();

  // The catalogue that the services are given is the one that every list of items is held to.
  if (!fields.IsValidating() || !InventoryConfig || !Engine::AssetLibrary::Current().IsChecking()) return;
  // The file is looked up by the key under which the bootstrap loads this asset.
  const Engine::ContentFault here{.file =
                                      Engine::AssetLibrary::Current().FileOf(BootstrapState::ServicesConfigKey.name)};
  // The return above has ruled out a null `InventoryConfig`, so it can be dereferenced here.
  const Inventory::ItemListsCheck check(
      fields, *InventoryConfig, Inventory::ItemListsCheck::WrittenAt(*InventoryConfig, here, "InventoryConfig"));
  Campaign::CheckItemLists(check);
}

}  // namespace Feature::Bootstrap
