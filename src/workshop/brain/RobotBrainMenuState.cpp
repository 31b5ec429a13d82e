/*
 * Opens the robot brain screen and runs its two tabs as states of a nested machine. Entering
 * builds that machine and loads the screen along with the first tab's assets; running then creates
 * the screen, wires its events and starts the machine. A tab change on the screen comes back as a
 * trigger for the machine, with a fresh payload that gives the tab its container, the background
 * and a way to refresh the attention marks.
 */
#include "workshop/brain/RobotBrainMenuState.h"

#include "workshop/moduleslots/AiModulesSlotsState.h"
#include "workshop/skilltree/RobotSkillTreeState.h"

namespace Feature::RobotBrain {

using AiModules::AiModulesSlotsState;
using Quillfen::RuntimeStateMachine::API::Factory::FactoryOf;
using RobotSkillTree::RobotSkillTreeState;

Engine::Task<> RobotBrainMenuState::OnEnter(Engine::CancellationToken cancellationToken) {
  Disposables.Push(_cancellationTokenSource);
  ConfigureTabs();
  return Engine::WhenAll(LoadScreen(ScreenTemplateKey, cancellationToken),
                         RobotSkillTreeState::PreloadAssets(*_assetProvider, cancellationToken));
}

void RobotBrainMenuState::Run() {
  _screen = InstantiateScreen<RobotBrainScreen>();
  // Init comes first because UpdateVisualState reads the inventory service that Init stores.
  _screen->Init(_abstractContext);
  _screen->UpdateVisualState();
  _screen->OnTabSwitchRequested.Subscribe(this, [this](RobotBrainTabTriggers tab) { OnTabSwitchRequested(tab); });
  _screen->OnBackButtonClicked.Subscribe(this, [this] { OnBackButtonClicked(); });

  _leavingTabGuard = std::make_shared<Common::UI::LeavingScreenGuard>(_screen->ScreenContainer());
  // Hooked in before Start, so that the guard is there for the first tab too.
  _stateMachine->AddHook(*_leavingTabGuard);

  const Engine::CancellationToken& token = _cancellationTokenSource.Token();
  _stateMachine->Start(MakePayload(), token).Forget();
  // Both tabs stay loaded while the screen is open, so that a switch does not wait.
  Engine::WhenAll(AiModulesSlotsState::PreloadAssets(*_assetProvider, token),
                  RobotSkillTreeState::PreloadAssets(*_assetProvider, token))
      .Forget();
}

void RobotBrainMenuState::ConfigureTabs() {
  _stateMachine = Disposables.Emplace<TabMachine>();
  // The initial state has to match the tab that RobotBrainScreen::OnCreate selects, since that
  // choice raises no switch.
  _stateMachine->ConfigureInitialState<RobotSkillTreeState>(FactoryOf<RobotSkillTreeState>(std::ref(_abstractContext)))
      .AllowTransition<AiModulesSlotsState>(RobotBrainTabTriggers::AiModules);
  _stateMachine->CreateConfiguration<AiModulesSlotsState>(FactoryOf<AiModulesSlotsState>(std::ref(_abstractContext)))
      .AllowTransition<RobotSkillTreeState>(RobotBrainTabTriggers::RobotSkills);
}

// Reads _screen, so it can only be called once Run has created it. The callback captures this and
// is valid only as long as this state lives.
std::shared_ptr<RobotBrainSharedPayload> RobotBrainMenuState::MakePayload() {
  return std::make_shared<RobotBrainSharedPayload>(RobotBrainSharedPayload{
      .CustomParent = _screen->ScreenContainer(),
      .ParallaxBackground = _screen->GetParallaxBackground(),
      .OnScreenContentUpdated = [this] { OnScreenContentUpdated(); },
  });
}

void RobotBrainMenuState::OnTabSwitchRequested(RobotBrainTabTriggers tab) {
  _stateMachine->Fire(tab, MakePayload(), _cancellationTokenSource.Token()).Forget();
}

}  // namespace Feature::RobotBrain
