/*
 * Turns a click on a tab button into a new current index, a new activator state and then an event.
 * Clicks and outside callers share SetTabIndex, so both get its range check.
 */
#include "workshop/widgets/InventoryTabsPlate.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Feature::InventoryScreen::Common::UI {

using namespace Engine;

void InventoryTabsPlate::Tab::Describe(Fields& fields) {
  fields("ActivatorStateName", ActivatorStateName);
  fields("TabButton", TabButton).Required();
}

void InventoryTabsPlate::Describe(Fields& fields) {
  fields("_tabs", _tabs);
  fields("_stateActivator", _stateActivator).Required();
}

void InventoryTabsPlate::OnCreate() {
  for (int i = 0; i < std::ssize(_tabs); ++i) {
    _tabs[i].TabButton->OnClick.Subscribe(this, [this, i] { SetTabIndex(i); });
  }
}

void InventoryTabsPlate::SetTabIndex(int index) {
  if (index < 0 || index >= std::ssize(_tabs)) return Log::Error(Format("Tab index '{0}' is out of range.", index));
  // Choosing the current tab again is silent; as the index starts at 0, so is a first call with 0.
  if (index == _tabIndex) return;
  // Stored before the event, so that a listener that reads TabIndex sees the new tab.
  _tabIndex = index;
  _stateActivator->SetCurrentStateId(_tabs[index].ActivatorStateName);
  OnTabChanged.Raise(index);
}

}  // namespace Feature::InventoryScreen::Common::UI
