#pragma once

#include "analytics/userproperties/UserPropertiesTracker.h"
#include "framework/Framework.h"
#include "framework/logging/Logger.h"

namespace Quillfen::UserProperties {
class UserPropertiesService;
class UserPropertiesStorageHandler;
}  // namespace Quillfen::UserProperties

namespace Feature::SaveFile {
class SaveFileService;
}

namespace Feature::Analytics {

/// The counters of play that are kept from one run to the next.
struct CogspireUserPropertiesData {
  void Describe(Engine::Fields& fields);

  int CampaignGamesPlayed = 0;
  int CampaignGamesWon = 0;
  int CampaignWinStreak = 0;
  int CampaignLossStreak = 0;
  // Counted from 1, and -1 before the first fight.
  int LastCampaignChapterPlayed = 0;
  int LastCampaignAreaPlayed = 0;
  int RadiationZoneFightsPlayed = 0;
  int TotalIntelligencePointsGained = 0;
  int TotalIntelligencePointsUsed = 0;
  int TotalSoftCurrencyGained = 0;
  int TotalSoftCurrencyUsed = 0;
  int TotalBlueprintsGained = 0;
  int TotalBlueprintsUsed = 0;
};

/// The game's own user properties. Every change is pushed to the user-properties service at once.
class CogspireUserPropertiesTracker final
    : public Quillfen::UserProperties::TypedAbstractUserPropertiesTracker<CogspireUserPropertiesData> {
 public:
  /// Names one counter, as in `&CogspireUserPropertiesData::CampaignGamesWon`.
  using Counter = int CogspireUserPropertiesData::*;

  explicit CogspireUserPropertiesTracker(AbstractContext& context);

  std::string_view Name() const override { return "CogspireUserProperties"; }
  void Initialize();
  /// Pushes the properties that are read from the save file.
  void SyncCommonProperties();

  int Get(Counter counter) const { return Data.*counter; }
  void Set(Counter counter, int value);

  void OnCampaignLevelStarted(int chapter, int area);
  void OnCampaignLevelWon();
  void OnCampaignLevelLoss();
  void OnCampaignExit();
  void OnRadiationLevelStarted();
  void OnBlueprintsGained(int amount);
  void OnBlueprintsUsed(int amount);
  void OnSoftCurrencyGained(int amount);
  void OnSoftCurrencyUsed(int amount);
  void OnIntelligencePointsGained(int amount);
  void OnIntelligencePointsUsed(int amount);

 private:
  void SyncStoredProperties();
  void Add(Counter counter, int amount);

  SaveFile::SaveFileService& _saveFileService;
  Quillfen::UserProperties::UserPropertiesService& _userPropertiesService;
  Quillfen::UserProperties::UserPropertiesStorageHandler& _storageHandler;
  Logger _logger = Logger::GetLogger<CogspireUserPropertiesTracker>();
};

}  // namespace Feature::Analytics
