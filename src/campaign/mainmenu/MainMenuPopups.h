/*
 * Offers the main menu its popups behind plain calls, each mapped to a trigger of the popup
 * manager. The chapter popup carries a payload; the settings and the manifesto are queued without
 * one.
 */
#pragma once

#include "campaign/missions/CampaignConfig.h"
#include "framework/popups/PopupManagerBase.h"

namespace Feature::Missions {
class MissionsManager;
}
namespace Feature::SaveFile {
class SaveFileService;
}

namespace Feature::MainMenu {

// A trigger added here also needs a popup registered for it in RegisterPopups.
enum class MainMenuPopupTriggers { NewChapterUnlocked = 0, Settings = 1, AiManifesto = 2 };

class MainMenuPopups final : public Features::PopupManager::PopupManagerBase<MainMenuPopupTriggers> {
 public:
  MainMenuPopups(AbstractContext& context, IAssetProvider& assetProvider);

  void Prewarm(Engine::CancellationToken token) override;

  /// Presents the chapter of the next mission, unless it is the first or has been presented before.
  bool TryToShowNewChapterUnlocked();
  void ShowNewChapterUnlocked(std::shared_ptr<const Missions::CampaignChapterConfig> chapterConfig);
  void ShowSettings() { QueuePopup(MainMenuPopupTriggers::Settings); }
  void ShowAiManifesto() { QueuePopup(MainMenuPopupTriggers::AiManifesto); }

 private:
  void RegisterPopups() override;

  // The context, provider and services are held by reference and must outlive this object.
  AbstractContext& _context;
  IAssetProvider& _assetProvider;
  SaveFile::SaveFileService& _saveFileService;
  const Missions::MissionsManager& _missionsManager;
};

}  // namespace Feature::MainMenu
