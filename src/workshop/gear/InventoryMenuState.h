/*
 * Declares the state that holds the gear screen and its popup manager, and that is itself the
 * handler both popups report to when they close.
 */
#pragma once

#include "workshop/gear/ItemSlotsPopups.h"

namespace Feature::InventoryScreen {

namespace UI {
class ItemSlot;
class ItemSlotsScreen;
}  // namespace UI

/// The gear screen. Its popups change the inventory, and it refreshes whenever one of them closes.
class InventoryMenuState final : public MenuCommon::ScreenState<>,
                                 public UI::IItemDetailsPopupCompletionHandler,
                                 public IItemFusePopupCompletionHandler {
 public:
  static constexpr Engine::AssetKey<Engine::Template<UI::ItemSlotsScreen>> ScreenTemplateKey{"InventoryScreen"};
  using ScreenState::ScreenState;

  Engine::Task<> OnEnter(Engine::CancellationToken cancellationToken) override;
  // Nothing is left to do here: OnEnter has already filled the screen and subscribed to it.
  void Run() override {}
  void OnItemDetailsPopupClosed() override;
  void OnFusePopupClosed() override;

 private:
  Engine::Task<> PrepareMenuScreen(Engine::CancellationToken cancellationToken);
  void ShowItemEquipScreen(UI::ItemSlot& slot);
  void ShowFuseScreen();
  void OnExitButtonClicked();

  // Assigned only after both loads in PrepareMenuScreen. The closing callbacks use it without a
  // check.
  Engine::Ref<UI::ItemSlotsScreen> _screen;
  std::shared_ptr<ItemSlotsPopups> _popups;
};

}  // namespace Feature::InventoryScreen
