/*
 * Declares the menu state that keeps the rewards payload while its screen is up and decides where
 * to go afterwards.
 */
#pragma once

#include "campaign/rewardsscreen/RewardsScreenPayload.h"
#include "framework/logging/Logger.h"
#include "workshop/menucommon/ScreenState.h"

namespace Feature::RewardsScreen {

class RewardsScreenUI;

class RewardsScreenState final : public MenuCommon::ScreenState<RewardsScreenPayload> {
 public:
  static constexpr Engine::AssetKey<Engine::Template<RewardsScreenUI>> ScreenTemplateKey{"RewardsScreen"};

  using ScreenState::ScreenState;

  Engine::Task<> OnEnter(std::shared_ptr<RewardsScreenPayload> payload, Engine::CancellationToken token) override;
  void Run() override;

 private:
  // Runs both when the screen raises its event and when Run finds the content empty.
  void OnBackButtonClicked();

  Logger _logger = Logger::GetLogger<RewardsScreenState>();
  std::shared_ptr<RewardsScreenPayload> _payload;
};

}  // namespace Feature::RewardsScreen
