#pragma once

#include "workshop/fusing/FuseButton.h"
#include "workshop/moduleslots/AiModulesSlot.h"

namespace Feature::AiModules {

/// The robot's module slots, and the way to fusing.
class AiModulesSlotsScreen final : public Engine::Component {
 public:
  Engine::Event<> OnFuseButtonClicked;
  Engine::Event<AiModulesSlot&> OnItemCardClicked;

  void Init(AbstractContext& context);
  void UpdateVisualState();
  /// Fusing is unlocked for good the first time that there is something to fuse.
  void TryToSaveFusedData(bool canFuse);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;

  Engine::Ref<InventoryScreen::UI::FuseButton> _fuseButton;
  std::vector<Engine::Ref<AiModulesSlot>> _aiModulesCards;
  Inventory::InventoryService* _inventoryService = nullptr;
  const Inventory::InventoryConfigService* _configService = nullptr;
};

}  // namespace Feature::AiModules
