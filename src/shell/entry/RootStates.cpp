/*
 * Holds the map of the game's screens as one list and turns it into settings for the state
 * machine. Each row pairs a trigger with a state class and with the triggers that may be fired
 * from that state; Configure permits the matching transitions row by row. Development builds add a
 * debug proxy, linked both ways with every listed screen. The bootstrap state stands outside the
 * list as the initial state.
 */
#include "shell/entry/RootStates.h"

#include <algorithm>

#include "battle/flow/GameplayState.h"
#include "campaign/mainmenu/MainMenuState.h"
#include "campaign/modes/ModeSelectionScreenState.h"
#include "campaign/modes/RadiationZoneModeScreenState.h"
#include "campaign/rewardsscreen/RewardsScreenState.h"
#include "campaign/tutorial/TutorialRobotAssemblyState.h"
#include "debug/gamemenus/DebugProxyState.h"
#include "dialogs/screen/DialogScreenState.h"
#include "engine/scene/Runtime.h"
#include "framework/registry/AbstractContext.h"
#include "shell/bootstrap/BootstrapState.h"
#include "workshop/brain/RobotBrainMenuState.h"
#include "workshop/gear/InventoryMenuState.h"

namespace Feature::Implementations::Main::RootStates {
namespace {

using Feature::Main::API::IRootStateHandler;
using Quillfen::RuntimeStateMachine::API::Factory::FactoryOf;
using Configuration = Machine::StateConfiguration;

// One row of the map. The state's class is known only inside ScreenOf, so the two function
// pointers carry what has to be done with it into a list of plain values.
struct Screen {
  Trigger trigger;
  std::vector<Trigger> leadsTo;
  std::type_index state;
  Configuration (*configure)(Machine&, AbstractContext&, IRootStateHandler&);
  void (*allowFrom)(Configuration, Trigger);
};

template <typename State>
Screen ScreenOf(Trigger trigger, std::vector<Trigger> leadsTo) {
  // Captures nothing, so that it converts to the plain function pointer in Screen.
  const auto configure = [](Machine& machine, AbstractContext& context, IRootStateHandler& stateHandler) {
    // A state that can be built without arguments gets none; the others get the context and the
    // handler by reference, so both must outlive the machine.
    if constexpr (std::is_default_constructible_v<State>) {
      return machine.CreateConfiguration<State>(FactoryOf<State>());
    } else {
      return machine.CreateConfiguration<State>(FactoryOf<State>(std::ref(context), std::ref(stateHandler)));
    }
  };
  return {trigger, std::move(leadsTo), typeid(State), configure,
          [](Configuration from, Trigger by) { from.AllowTransition<State>(by); }};
}

std::vector<Screen> ListScreens() {
  using enum Trigger;
  std::vector<Screen> screens;
  screens.push_back(ScreenOf<Feature::MainMenu::MainMenuState>(
      MainMenu, {InventoryScreen, RobotBrainScreen, ModeSelectionScreen, Gameplay}));
  screens.push_back(
      ScreenOf<Modes::ModeSelectionScreenState>(ModeSelectionScreen, {RadiationZoneModeScreen, Gameplay, MainMenu}));
  screens.push_back(
      ScreenOf<Modes::RadiationZoneModeScreenState>(RadiationZoneModeScreen, {ModeSelectionScreen, Gameplay}));
  screens.push_back(ScreenOf<Feature::RewardsScreen::RewardsScreenState>(
      RewardsScreen, {MainMenu, RadiationZoneModeScreen, DialogScreen}));
  screens.push_back(ScreenOf<Feature::Gameplay::GameplayState>(
      Gameplay, {RewardsScreen, MainMenu, DialogScreen, RadiationZoneModeScreen, TutorialRobotAssembly}));
  screens.push_back(ScreenOf<Tutorial::TutorialRobotAssemblyState>(TutorialRobotAssembly, {MainMenu}));
  screens.push_back(ScreenOf<Dialogs::DialogScreenState>(DialogScreen, {RadiationZoneModeScreen, MainMenu}));
  screens.push_back(ScreenOf<Feature::InventoryScreen::InventoryMenuState>(InventoryScreen, {MainMenu}));
  screens.push_back(ScreenOf<Feature::RobotBrain::RobotBrainMenuState>(RobotBrainScreen, {MainMenu}));
  return screens;
}

/// Lets every screen lead to the proxy, and the proxy to every screen.
void AddDebugProxy(std::vector<Screen>& screens) {
  std::vector<Trigger> everywhere;
  for (Screen& screen : screens) {
    everywhere.push_back(screen.trigger);
    screen.leadsTo.push_back(Trigger::DebugProxyState);
  }
  // Added after the loop, so the proxy is not among its own targets.
  screens.push_back(ScreenOf<Debug::DebugProxyState>(Trigger::DebugProxyState, std::move(everywhere)));
}

void Allow(Configuration from, const std::vector<Trigger>& triggers, const std::vector<Screen>& screens) {
  for (const Screen& screen : screens) {
    // The row is needed to get from the trigger to the target's class. TutorialRobotAssembly, for
    // example, lists MainMenu, which permits a transition to MainMenuState; in development builds
    // it also lists the proxy. A trigger without a row is passed over.
    if (std::ranges::count(triggers, screen.trigger) > 0) screen.allowFrom(from, screen.trigger);
  }
}

}  // namespace

void Configure(Machine& machine, AbstractContext& context, IRootStateHandler& stateHandler) {
  using Bootstrap::BootstrapState;
  std::vector<Screen> screens = ListScreens();
  if (Engine::Application::IsDevelopmentBuild()) AddDebugProxy(screens);
  // No row names the bootstrap state, so no screen leads back to it, and these three triggers are
  // its only ways out.
  Allow(machine.ConfigureInitialState<BootstrapState>(
            FactoryOf<BootstrapState>(std::ref(context), std::ref(stateHandler))),
        {Trigger::MainMenu, Trigger::TutorialRobotAssembly, Trigger::Gameplay}, screens);
  for (const Screen& screen : screens) Allow(screen.configure(machine, context, stateHandler), screen.leadsTo, screens);
}

bool IsTargetOf(Trigger trigger, std::type_index state) {
  // Searches the list without the proxy, so DebugProxyState gives false for any state, in
  // development builds too.
  return std::ranges::any_of(ListScreens(),
                             [&](const Screen& screen) { return screen.trigger == trigger && screen.state == state; });
}

}  // namespace Feature::Implementations::Main::RootStates
