/*
 * Declares the tab's state, which is also the completion handler of both its popups: it passes
 * itself along when it opens one, and either way of closing leads to the same redraw.
 */
#pragma once

#include "workshop/brain/RobotBrainTabState.h"
#include "workshop/moduleslots/AiModulesSlotsPopups.h"
#include "workshop/moduleslots/AiModulesSlotsScreen.h"

namespace Feature::AiModules {

/// The robot brain's tab on which AI modules are equipped and fused.
class AiModulesSlotsState final : public RobotBrain::RobotBrainScreenTab<AiModulesSlotsState>,
                                  public IAiModulesDetailsPopupCompletionHandler,
                                  public IAiModulesFusePopupCompletionHandler {
 public:
  static constexpr Engine::AssetKey<Engine::Template<AiModulesSlotsScreen>> ScreenTemplateKey{"AiModulesSlotsScreen"};

  using RobotBrainScreenTab::RobotBrainScreenTab;

  Engine::Task<> OnEnter(std::shared_ptr<RobotBrain::RobotBrainSharedPayload> payload,
                         Engine::CancellationToken cancellationToken) override;
  void Run() override;

  // Either popup may have changed the inventory, so the slots are drawn afresh and the tab reports
  // its content as updated.
  void OnAiModulesDetailsPopupClosed() override { Refresh(); }
  void OnAiModulesFusePopupClosed() override { Refresh(); }

 private:
  void ShowItemEquipScreen(const AiModulesSlot& card);
  void ShowFuseScreen() { _popups->ShowFuseAiModules(*this); }
  void Refresh();

  Engine::Ref<AiModulesSlotsScreen> _screen;
  // Set in `OnEnter`; the clicks wired in `Run` rely on it.
  std::shared_ptr<AiModulesSlotsPopups> _popups;
};

}  // namespace Feature::AiModules
