/*
 * Drives the main menu's view: it turns button clicks into events, loads what the character
 * previews need and fills in money, figures and attention marks. LoadOptionalAssets is static, so
 * the assets can be loaded before a screen exists; Init then runs on the created screen. The marks
 * are worked out once from the inventory.
 */
#include "campaign/mainmenu/MainMenuScreen.h"

#include "engine/assets/Fields.h"
#include "framework/registry/AbstractContext.h"
#include "workshop/inventory/InventoryService.h"

namespace Feature::MainMenu {

using namespace Engine;
using Inventory::InventoryItemOwner;
using MenuCommon::CharacterPreview;

void MainMenuScreen::Describe(Fields& fields) {
  fields("_humanCharacterPreview", _humanCharacterPreview).Required();
  fields("_robotCharacterPreview", _robotCharacterPreview).Required();
  fields("_inventoryButton", _inventoryButton).Required();
  fields("_inventoryButtonMarks", _inventoryButtonMarks).Required();
  fields("_robotBrainButton", _robotBrainButton).Required();
  fields("_robotBrainButtonMarks", _robotBrainButtonMarks).Required();
  fields("_playButton", _playButton).Required();
  fields("_settingsButton", _settingsButton).Required();
  fields("_moneyIndicator", _moneyIndicator).Required();
}

// The buttons are private to the screen. Passing their clicks on as events leaves the choice of
// the next screen to whoever subscribes.
void MainMenuScreen::OnCreate() {
  _playButton->OnClick.Subscribe(this, [this] { OnPlayButtonClicked.Raise(); });
  _inventoryButton->OnClick.Subscribe(this, [this] { OnInventoryButtonClicked.Raise(); });
  _robotBrainButton->OnClick.Subscribe(this, [this] { OnRobotBrainButtonClicked.Raise(); });
  _settingsButton->OnClick.Subscribe(this, [this] { OnSettingsButtonClicked.Raise(); });
}

Task<> MainMenuScreen::LoadOptionalAssets(AbstractContext& context, IAssetProvider& assetProvider,
                                          const CancellationToken& token) {
  // The two owners load side by side, and the task ends when both have finished.
  return WhenAll(CharacterPreview::LoadAssets(context, assetProvider, token, InventoryItemOwner::Human),
                 CharacterPreview::LoadAssets(context, assetProvider, token, InventoryItemOwner::Robot));
}

void MainMenuScreen::Init(AbstractContext& context, IAssetProvider& assetProvider) {
  _moneyIndicator->Init(context);
  _humanCharacterPreview->Init(context, assetProvider);
  _robotCharacterPreview->Init(context, assetProvider);
  // Each preview is initialised before it is asked to show anything. Init does not wait for the
  // figures, so they may appear after it returns.
  _humanCharacterPreview->ShowEquippedItems(InventoryItemOwner::Human).Forget();
  _robotCharacterPreview->ShowEquippedItems(InventoryItemOwner::Robot).Forget();

  auto& inventory = context.Require<Inventory::InventoryService>();
  // One reason is enough: with nothing to fuse or upgrade but one new piece of gear, the button is
  // still marked.
  const bool gearIsWorthAVisit = inventory.CanFuseGear() || inventory.CanUpgradeGear() || inventory.HasNewGear();
  _inventoryButtonMarks->UpdateAttentionMarks(gearIsWorthAVisit, false);
  const bool brainIsWorthAVisit = inventory.CanFuseAIModule() || inventory.HasNewUnlockedAiModuleSlots() ||
                                  inventory.HasNewAIModules() || inventory.CanUnlockRobotSkill();
  _robotBrainButtonMarks->UpdateAttentionMarks(brainIsWorthAVisit, false);
}

}  // namespace Feature::MainMenu
