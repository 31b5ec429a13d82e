/*
 * Fits the generic fusing states to gear by giving them payloads, template keys and a manager with
 * a single trigger. The opener passes in the item types to offer and a handler. The fusing state
 * hands each fused item to its own manager, and calls the handler as it exits.
 */
#pragma once

#include "workshop/fusing/FuseStateBases.h"

namespace Feature::InventoryScreen {

namespace UI {
class FuseItemsScreen;
}

class IItemFusePopupCompletionHandler {
 public:
  virtual ~IItemFusePopupCompletionHandler() = default;
  virtual void OnFusePopupClosed() = 0;
};

// ItemSlotsPopups::ShowFuseItems fills this in the order of its members, so reordering them breaks
// that call.
struct InventoryItemFuseStatePayload {
  std::vector<Inventory::InventoryItemType> ItemTypes;
  // Not owned: it must outlive the popup. With null, nobody is told of the closing.
  IItemFusePopupCompletionHandler* CompletionHandler = nullptr;
};

struct InventoryItemFuseResultStatePayload {
  std::shared_ptr<SaveFile::Inventory::InventoryItem> Item;
};

class InventoryItemFuseResultState final
    : public FuseResultStateBase<InventoryItemFuseResultState, InventoryItemFuseResultStatePayload> {
 public:
  static constexpr Engine::AssetKey<Engine::Template<UI::FuseResultScreenBase>> ScreenTemplateKey{
      "ItemFuseResultScreenPopup"};
  using FuseResultStateBase::FuseResultStateBase;
};

enum class ItemFusePopupTriggers { FuseResult = 0 };
using ItemFusePopups = FuseResultPopups<ItemFusePopupTriggers, InventoryItemFuseResultState>;

/// The popup that fuses gear.
class InventoryItemFuseState final
    : public FuseStateBase<InventoryItemFuseState, InventoryItemFuseStatePayload, ItemFusePopups> {
 public:
  static constexpr Engine::AssetKey<Engine::Template<UI::FuseItemsScreen>> ScreenTemplateKey{"ItemFuseScreenPopup"};
  using FuseStateBase::FuseStateBase;

  void Run() override;
  Engine::Task<> OnExit(Engine::CancellationToken cancellationToken) override;
  void OnItemsFused(std::shared_ptr<SaveFile::Inventory::InventoryItem> item);
};

}  // namespace Feature::InventoryScreen
