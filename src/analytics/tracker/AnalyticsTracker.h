#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "analytics/pipeline/AnalyticsEventData.h"
#include "battle/flow/SimulationResult.h"
#include "framework/Framework.h"
#include "shell/savefile/InventoryItemKinds.h"

namespace Quillfen::Analytics {
class AnalyticsService;
}

namespace Feature::Analytics {

class CogspireUserPropertiesTracker;

/// The game's one way to report what the player does. The names and words in the events are read by dashboards: never
/// change one.
class AnalyticsTracker {
 public:
  explicit AnalyticsTracker(AbstractContext& context);

  void TrackCommonEvent(Quillfen::Analytics::AnalyticsEventData eventData);
  /// Goes to the attribution service as well.
  void TrackAdjustEvent(Quillfen::Analytics::AnalyticsEventData eventData);

  /// Reports nothing at present.
  void OnMainMenuShown() {}
  void OnTutorialFinished();
  void OnTutorialStepCompleted(const std::string& stepId);
  void OnTutorialDialogueShown(const std::string& id);

  // The fights take indices from 0, and report numbers from 1.
  void OnCampaignFightStarted(int chapterId, int areaId);
  void OnCampaignFightCompleted(int chapterId, int areaId, Gameplay::SimulationResultType result);
  void OnRadiationFightStarted(int towerId, int floorId);
  void OnRadiationFightCompleted(int towerId, int floorId, Gameplay::SimulationResultType result);
  /// Takes the chapter's number from 1.
  void OnCampaignChapterCompleted(int chapterId);

  void OnAISkillUnlocked(const std::string& id);
  void OnItemGained(const std::string& id, Inventory::InventoryItemCategory category);
  /// `owner` is "player" or "robot".
  void OnItemEquipped(const std::string& id, Inventory::InventoryItemCategory category, const std::string& owner);
  void OnPartUpgraded(const std::string& partId, int blueprintsUsed, int softUsed);
  void OnPartFused(const std::string& partId, const std::string& rarity);

  void OnSoftCurrencyGained(int amount, const std::string& reason);
  void OnSoftCurrencySpent(int amount);
  void OnIntelligencePointsGained(int amount);
  void OnIntelligencePointsSpent(int amount);
  void OnBlueprintsGained(int amount);

 private:
  using Parameters = std::initializer_list<std::pair<const char*, Quillfen::Analytics::ParameterValue>>;

  void Track(const char* eventName, Parameters parameters = {});
  void SyncAndTrack(const char* eventName, Parameters parameters = {});

  Quillfen::Analytics::AnalyticsService& _analytics;
  CogspireUserPropertiesTracker& _propertiesTracker;
};

}  // namespace Feature::Analytics
