/*
 * Keeps the game's lifetime counters and mirrors them to the user-properties service. One table,
 * kCounters, ties each counter to its stored name, its sent name and its starting value, and
 * loading, storing and sending all go through it. Initialize must run before any counter is
 * changed, because it replaces the counters with the stored record or the starting values. After
 * that, each change goes through Set, which writes the record and pushes the value. Balances and
 * finished chapters are not counted here but read from the save file on each sync.
 */
#include "analytics/tracker/CogspireUserPropertiesTracker.h"

#include <algorithm>

#include "analytics/userproperties/UserPropertiesService.h"
#include "engine/core/Saturating.h"
#include "framework/registry/AbstractContext.h"
#include "shell/savefile/SaveFileService.h"

namespace Feature::Analytics {

namespace {

using Counters = CogspireUserPropertiesData;

// Tells "no campaign fight yet" apart from real chapter and area numbers, which start at 1.
constexpr int kNeverPlayed = -1;

// The stored name and the sent name are independent: TotalSoftCurrencyUsed is stored under that
// name but sent as "total_soft_spent". Changing a stored name would cut the counter off from
// records already written.
struct CounterInfo {
  CogspireUserPropertiesTracker::Counter counter;
  const char* storedName;
  const char* property;
  int initialValue = 0;
};

// A new counter needs a row here as well as a field in the record. Without the row it is neither
// stored nor sent, and Set has no property name to find for it.
constexpr CounterInfo kCounters[] = {
    {&Counters::CampaignGamesPlayed, "CampaignGamesPlayed", "campaign_games_played"},
    {&Counters::CampaignGamesWon, "CampaignGamesWon", "campaign_games_won"},
    {&Counters::CampaignWinStreak, "CampaignWinStreak", "campaign_win_streak"},
    {&Counters::CampaignLossStreak, "CampaignLossStreak", "campaign_loss_streak"},
    {&Counters::LastCampaignChapterPlayed, "LastCampaignChapterPlayed", "last_campaign_chapter_played", kNeverPlayed},
    {&Counters::LastCampaignAreaPlayed, "LastCampaignAreaPlayed", "last_campaign_area_played", kNeverPlayed},
    {&Counters::RadiationZoneFightsPlayed, "RadiationZoneFightsPlayed", "radiation_zone_fights_played"},
    {&Counters::TotalIntelligencePointsGained, "TotalIntelligencePointsGained", "total_intelligence_points_gained"},
    {&Counters::TotalIntelligencePointsUsed, "TotalIntelligencePointsUsed", "total_intelligence_points_used"},
    {&Counters::TotalSoftCurrencyGained, "TotalSoftCurrencyGained", "total_soft_gained"},
    {&Counters::TotalSoftCurrencyUsed, "TotalSoftCurrencyUsed", "total_soft_spent"},
    {&Counters::TotalBlueprintsGained, "TotalBlueprintsGained", "total_blueprints_gained"},
    {&Counters::TotalBlueprintsUsed, "TotalBlueprintsUsed", "total_blueprints_used"},
};

}  // namespace

// Walks the table, so the record holds exactly the counters listed there, under their stored
// names.
void CogspireUserPropertiesData::Describe(Engine::Fields& fields) {
  for (const CounterInfo& info : kCounters) fields(info.storedName, this->*info.counter);
}

CogspireUserPropertiesTracker::CogspireUserPropertiesTracker(AbstractContext& context)
    : _saveFileService(context.Require<SaveFile::SaveFileService>()),
      _userPropertiesService(context.Require<Quillfen::UserProperties::UserPropertiesService>()),
      _storageHandler(context.Require<Quillfen::UserProperties::UserPropertiesStorageHandler>()) {}

void CogspireUserPropertiesTracker::Initialize() {
  _logger.LogInfo("Initializing CogspireUserPropertiesTracker");
  // Stored counters go out before the properties that come from the save file; the two groups
  // share no property name.
  SyncStoredProperties();
  SyncCommonProperties();
}

void CogspireUserPropertiesTracker::SyncStoredProperties() {
  auto stored = _storageHandler.GetTrackerData(Name());
  // An empty record counts as no record, so the starting values apply.
  if (stored && stored->empty()) stored.reset();
  if (stored) {
    FromJson(*stored);
    _logger.LogInfo("CogspireUserPropertiesTracker, loading stored data");
  } else {
    _logger.LogInfo("No stored data found, using default values");
  }
  // Runs on both paths. With a record, each counter is set to the value just loaded, which changes
  // nothing locally but pushes it to the service. Without one, the starting values are written,
  // which turns the last chapter and area from the struct's 0 into -1.
  for (const CounterInfo& info : kCounters) Set(info.counter, stored ? Get(info.counter) : info.initialValue);
}

// Reads the save data afresh on each call and keeps no copy, so the pushed values are as current
// as the save data.
void CogspireUserPropertiesTracker::SyncCommonProperties() {
  const SaveFile::SaveFileData& save = _saveFileService.SaveData();
  _userPropertiesService.SetUserProperty("chapters_finished", save.GameProgress.MainCampaign.ChaptersComplete);
  _userPropertiesService.SetUserProperty("current_soft_currency", save.Inventory.Money);
  _userPropertiesService.SetUserProperty("current_intelligence_points", save.Inventory.IntelligencePoints);
}

void CogspireUserPropertiesTracker::Set(Counter counter, int value) {
  Data.*counter = value;
  // The table is searched by member pointer and the match is used directly, so the counter must
  // have a row in kCounters.
  _userPropertiesService.SetUserProperty(std::ranges::find(kCounters, counter, &CounterInfo::counter)->property, value);
}

void CogspireUserPropertiesTracker::Add(Counter counter, int amount) {
  // The addition saturates, so a total that reaches the limit of int stays there instead of
  // overflowing.
  Set(counter, Engine::Math::SaturatingAdd(Get(counter), amount));
}

// Expects numbers from 1, already shifted by the caller. The game is counted at its start, so
// fights that are later left or lost are included in games played.
void CogspireUserPropertiesTracker::OnCampaignLevelStarted(int chapter, int area) {
  Set(&Counters::LastCampaignChapterPlayed, chapter);
  Set(&Counters::LastCampaignAreaPlayed, area);
  Add(&Counters::CampaignGamesPlayed, 1);
}

// A win ends the loss streak. Win, win, loss gives win streaks of 1, 2, 0 and loss streaks of 0,
// 0, 1.
void CogspireUserPropertiesTracker::OnCampaignLevelWon() {
  Add(&Counters::CampaignGamesWon, 1);
  Add(&Counters::CampaignWinStreak, 1);
  Set(&Counters::CampaignLossStreak, 0);
}

void CogspireUserPropertiesTracker::OnCampaignLevelLoss() {
  Set(&Counters::CampaignWinStreak, 0);
  Add(&Counters::CampaignLossStreak, 1);
}

// Leaving a fight ends the win streak but is not a loss: the loss streak keeps its value.
void CogspireUserPropertiesTracker::OnCampaignExit() { Set(&Counters::CampaignWinStreak, 0); }
void CogspireUserPropertiesTracker::OnRadiationLevelStarted() { Add(&Counters::RadiationZoneFightsPlayed, 1); }
void CogspireUserPropertiesTracker::OnBlueprintsGained(int amount) { Add(&Counters::TotalBlueprintsGained, amount); }
void CogspireUserPropertiesTracker::OnBlueprintsUsed(int amount) { Add(&Counters::TotalBlueprintsUsed, amount); }
void CogspireUserPropertiesTracker::OnSoftCurrencyGained(int amount) {
  Add(&Counters::TotalSoftCurrencyGained, amount);
}
void CogspireUserPropertiesTracker::OnSoftCurrencyUsed(int amount) { Add(&Counters::TotalSoftCurrencyUsed, amount); }

void CogspireUserPropertiesTracker::OnIntelligencePointsGained(int amount) {
  Add(&Counters::TotalIntelligencePointsGained, amount);
}

void CogspireUserPropertiesTracker::OnIntelligencePointsUsed(int amount) {
  Add(&Counters::TotalIntelligencePointsUsed, amount);
}

}  // namespace Feature::Analytics
