/*
 * Ties each info popup to a trigger, an asset key and a game mode. OnEnter loads the popup by its
 * key, Run shows it and fills in the rewards, and the two subclasses supply only the key and the
 * mode. ModeSelectionScreenPopups registers them and opens them by trigger.
 */
#pragma once

#include "campaign/missions/CampaignConfig.h"
#include "workshop/menucommon/PopupState.h"

namespace Feature::Modes {

/// Says what a mode is, and what its present chapter can give.
class ModeInfoPopupBase : public MenuCommon::PopupState<> {
 public:
  using PopupState::PopupState;

  Engine::Task<> OnEnter(Engine::CancellationToken token) override {
    return LoadPopup(GetPopupScreenTemplateKey(), token);
  }
  void Run() override;

 private:
  // Called from OnEnter, so it must not rely on anything that Run sets up.
  virtual std::string GetPopupScreenTemplateKey() const = 0;
  virtual Missions::GameMode GetGameMode() const = 0;
};

class MissionModeInfoPopup final : public ModeInfoPopupBase {
 public:
  // Used for both Prewarm and the later load, so that the popup asked for is the one that was
  // preloaded.
  static constexpr Engine::AssetKey<Engine::Template<Common::UI::Popups::BasePopup>> MissionModeInfoPopupScreenKey{
      "ModeInfoPopupCampaign"};

  using ModeInfoPopupBase::ModeInfoPopupBase;

  // Static, so the asset can be preloaded before a popup state exists.
  static void Prewarm(IAssetProvider& assetProvider, const Engine::CancellationToken& token) {
    PrewarmPopup(assetProvider, MissionModeInfoPopupScreenKey, token);
  }

 private:
  std::string GetPopupScreenTemplateKey() const override { return MissionModeInfoPopupScreenKey; }
  Missions::GameMode GetGameMode() const override { return Missions::GameMode::Mission; }
};

class RadiationModeInfoPopup final : public ModeInfoPopupBase {
 public:
  static constexpr Engine::AssetKey<Engine::Template<Common::UI::Popups::BasePopup>> RadiationModeInfoPopupScreenKey{
      "ModeInfoPopupRadiation"};

  using ModeInfoPopupBase::ModeInfoPopupBase;

  static void Prewarm(IAssetProvider& assetProvider, const Engine::CancellationToken& token) {
    PrewarmPopup(assetProvider, RadiationModeInfoPopupScreenKey, token);
  }

 private:
  std::string GetPopupScreenTemplateKey() const override { return RadiationModeInfoPopupScreenKey; }
  // Makes ModeInfoPopupBase::Run pick the chapter and rewards of the radiation campaign.
  Missions::GameMode GetGameMode() const override { return Missions::GameMode::RadiationZone; }
};

// A new trigger also needs its own RegisterPopup call in RegisterPopups.
enum class ModeSelectionScreenPopupTriggers { MissionModeInfo = 0, RadiationModeInfo = 1 };

class ModeSelectionScreenPopups final
    : public Features::PopupManager::PopupManagerBase<ModeSelectionScreenPopupTriggers> {
 public:
  ModeSelectionScreenPopups(AbstractContext& context, IAssetProvider& assetProvider)
      : _context(context), _assetProvider(assetProvider) {}

  void Prewarm(Engine::CancellationToken token) override;
  void ShowMissionModeInfo() { ShowPopup(ModeSelectionScreenPopupTriggers::MissionModeInfo); }
  void ShowRadiationModeInfo() { ShowPopup(ModeSelectionScreenPopupTriggers::RadiationModeInfo); }

 private:
  void RegisterPopups() override;

  // Both are held by reference, so they must outlive this object.
  AbstractContext& _context;
  IAssetProvider& _assetProvider;
};

}  // namespace Feature::Modes
