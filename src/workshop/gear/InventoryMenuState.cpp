/*
 * Builds the gear screen and answers its buttons by opening popups or leaving for the main menu.
 * OnEnter waits for the screen and the popup manager side by side. This object hands itself to
 * each popup as the completion handler, and those callbacks redraw the screen.
 */
#include "workshop/gear/InventoryMenuState.h"

#include "workshop/gear/ItemSlotsScreen.h"

namespace Feature::InventoryScreen {

Engine::Task<> InventoryMenuState::OnEnter(Engine::CancellationToken cancellationToken) {
  // Set before the screen is prepared, because the click handlers subscribed there use it.
  _popups = Disposables.Emplace<ItemSlotsPopups>(_abstractContext, *_assetProvider);
  co_await Engine::WhenAll(PrepareMenuScreen(cancellationToken), _popups->Initialize());
  _popups->Prewarm(cancellationToken);
}

Engine::Task<> InventoryMenuState::PrepareMenuScreen(Engine::CancellationToken cancellationToken) {
  co_await Engine::WhenAll(
      LoadScreen(ScreenTemplateKey, cancellationToken),
      UI::ItemSlotsScreen::LoadOptionalAssets(_abstractContext, *_assetProvider, cancellationToken));
  _screen = InstantiateScreen<UI::ItemSlotsScreen>();
  // Init fetches the services that UpdateVisualState reads, so the two can't be swapped.
  _screen->Init(_abstractContext, *_assetProvider);
  _screen->UpdateVisualState();
  _screen->OnBackButtonClicked.Subscribe(this, &InventoryMenuState::OnExitButtonClicked);
  _screen->OnItemCardClicked.Subscribe(this, &InventoryMenuState::ShowItemEquipScreen);
  _screen->OnFuseButtonClicked.Subscribe(this, &InventoryMenuState::ShowFuseScreen);
}

// The whole screen is redrawn, since a change to one item can also alter the power shown and what
// can be fused.
void InventoryMenuState::OnItemDetailsPopupClosed() { _screen->UpdateVisualState(); }

void InventoryMenuState::OnFusePopupClosed() { _screen->UpdateVisualState(); }

void InventoryMenuState::ShowItemEquipScreen(UI::ItemSlot& slot) {
  _popups->ShowItemDetails(slot.ItemCategory(), slot.ItemOwner(), this);
}

void InventoryMenuState::ShowFuseScreen() { _popups->ShowFuseItems(_screen->ItemTypes(), this); }

void InventoryMenuState::OnExitButtonClicked() {
  // A second click must not ask for the main menu again.
  _screen->OnBackButtonClicked.Unsubscribe(this);
  _stateHandler.MoveToMainMenu();
}

}  // namespace Feature::InventoryScreen
