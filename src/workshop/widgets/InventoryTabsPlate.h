/*
 * Holds the current tab's index and pairs a tab button with the name of the activator state it
 * selects. The index starts at 0, so a listener hears of no tab until a different one is chosen.
 */
#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIStateActivator.h"

namespace Feature::InventoryScreen::Common::UI {

/// A row of tab buttons. It starts on the first.
class InventoryTabsPlate final : public Engine::Component {
 public:
  Engine::Event<int> OnTabChanged;

  int TabIndex() const { return _tabIndex; }
  void SetTabIndex(int index);

  void Describe(Engine::Fields& fields) override;

 private:
  struct Tab {
    void Describe(Engine::Fields& fields);

    std::string ActivatorStateName;
    Engine::Ref<Engine::Button> TabButton;
  };

  void OnCreate() override;

  std::vector<Tab> _tabs;
  Engine::Ref<::Common::UI::UIStateActivator> _stateActivator;
  int _tabIndex = 0;
};

}  // namespace Feature::InventoryScreen::Common::UI
