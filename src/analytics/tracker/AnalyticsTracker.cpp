/*
 * Turns each game event into an analytics event with a fixed name, and keeps the user properties
 * in step with it. The handlers build a parameter list and pass it to Track, directly or through
 * SyncAndTrack, and Track sends it on through TrackCommonEvent. Handlers that change a counter
 * push it to the properties tracker before their event goes out, so the event follows the state it
 * belongs to. Some currency handlers only change a running total and send no event.
 */
#include "analytics/tracker/AnalyticsTracker.h"

#include "analytics/pipeline/AnalyticsService.h"
#include "analytics/tracker/CogspireUserPropertiesTracker.h"
#include "framework/registry/AbstractContext.h"

namespace Feature::Analytics {

using Gameplay::SimulationResultType;
using Inventory::InventoryItemCategory;
using Quillfen::Analytics::AnalyticsEventData;
using Quillfen::Analytics::ConsumerType;

namespace {

constexpr char kCampaignType[] = "campaign";

/// `error` is the text of the error for a result that no word stands for.
std::string WordFor(SimulationResultType result, const char* error) {
  // There is no default case: a result without a word of its own leaves the switch and reaches the
  // throw below.
  switch (result) {
    case SimulationResultType::ManualExit:
      return "back_button";
    case SimulationResultType::Victory:
      return "win";
    case SimulationResultType::Defeat:
      return "loss";
  }
  throw Engine::ArgumentOutOfRangeError(error);
}

}  // namespace

// Both services are kept as references, so they must outlive this tracker.
AnalyticsTracker::AnalyticsTracker(AbstractContext& context)
    : _analytics(context.Require<Quillfen::Analytics::AnalyticsService>()),
      _propertiesTracker(context.Require<CogspireUserPropertiesTracker>()) {}

void AnalyticsTracker::TrackCommonEvent(AnalyticsEventData eventData) {
  _analytics.TrackEvent(std::move(eventData), ConsumerType::Amplitude);
}

void AnalyticsTracker::TrackAdjustEvent(AnalyticsEventData eventData) {
  // The consumers are combined as flags, so one call reaches both and the event is built only
  // once.
  _analytics.TrackEvent(std::move(eventData), ConsumerType::Adjust | ConsumerType::Amplitude);
}

// The parameter list only views a temporary array that lives until the caller's statement ends.
// Its entries are therefore added to the event here, and the list itself must not be stored.
void AnalyticsTracker::Track(const char* eventName, Parameters parameters) {
  AnalyticsEventData eventData(eventName);
  for (const auto& [key, value] : parameters) eventData.AddParameter(key, value);
  TrackCommonEvent(std::move(eventData));
}

// The sync comes first so that the chapter and balance properties are fresh when the event is
// sent. They are read from the save data at this moment, so a change that they should show must
// already be in the save data.
void AnalyticsTracker::SyncAndTrack(const char* eventName, Parameters parameters) {
  _propertiesTracker.SyncCommonProperties();
  Track(eventName, parameters);
}

void AnalyticsTracker::OnTutorialFinished() { SyncAndTrack("TUTORIAL_FULL_FINISHED"); }

// Goes straight to Track without a sync, so the common properties stay as they were last pushed.
void AnalyticsTracker::OnTutorialStepCompleted(const std::string& stepId) {
  Track("TUTORIAL_STEP_COMPLETED", {{"step_id", stepId}});
}

void AnalyticsTracker::OnTutorialDialogueShown(const std::string& id) {
  Track("TUTORIAL_DIALOGUE_SHOWN", {{"id", id}});
}

// The same shifted numbers go to the properties and to the event. Chapter index 0 and area index 4
// are stored and reported as chapter 1 and area 5.
void AnalyticsTracker::OnCampaignFightStarted(int chapterId, int areaId) {
  _propertiesTracker.SyncCommonProperties();
  _propertiesTracker.OnCampaignLevelStarted(chapterId + 1, areaId + 1);
  Track("CAMPAIGN_FIGHT_STARTED",
        {{"chapter_id", chapterId + 1}, {"area_id", areaId + 1}, {"type", std::string(kCampaignType)}});
}

void AnalyticsTracker::OnCampaignFightCompleted(int chapterId, int areaId, SimulationResultType result) {
  _propertiesTracker.SyncCommonProperties();
  // At most one of these three tests matches. For any other result no counter changes, and WordFor
  // then throws while the parameters are being built, so no event is sent either.
  if (result == SimulationResultType::ManualExit) _propertiesTracker.OnCampaignExit();
  if (result == SimulationResultType::Victory) _propertiesTracker.OnCampaignLevelWon();
  if (result == SimulationResultType::Defeat) _propertiesTracker.OnCampaignLevelLoss();
  Track("CAMPAIGN_FIGHT_COMPLETED", {{"chapter_id", chapterId + 1},
                                     {"area_id", areaId + 1},
                                     {"result", WordFor(result, "result")},
                                     {"type", std::string(kCampaignType)}});
}

void AnalyticsTracker::OnRadiationFightStarted(int towerId, int floorId) {
  _propertiesTracker.SyncCommonProperties();
  _propertiesTracker.OnRadiationLevelStarted();
  Track("RADIATION_FIGHT_STARTED", {{"tower_id", towerId + 1}, {"floor_id", floorId + 1}});
}

// The outcome travels only in the event. The win and loss streaks belong to the campaign and are
// not touched here.
void AnalyticsTracker::OnRadiationFightCompleted(int towerId, int floorId, SimulationResultType result) {
  _propertiesTracker.SyncCommonProperties();
  Track("RADIATION_FIGHT_COMPLETED", {{"tower_id", towerId + 1},
                                      {"floor_id", floorId + 1},
                                      {"result", WordFor(result, "The result is out of range.")}});
}

void AnalyticsTracker::OnCampaignChapterCompleted(int chapterId) {
  // The number goes out unshifted, unlike in the fight handlers: adding 1 here would report
  // chapter 1 as chapter 2.
  SyncAndTrack("CAMPAIGN_CHAPTER_COMPLETED", {{"chapter_id", chapterId}});
}

void AnalyticsTracker::OnAISkillUnlocked(const std::string& id) {
  SyncAndTrack("AI_SKILL_UNLOCKED", {{"skill_id", id}});
}

// Any category other than AIModule is reported as a part, including one that is added to the enum
// later.
void AnalyticsTracker::OnItemGained(const std::string& id, InventoryItemCategory category) {
  if (category == InventoryItemCategory::AIModule) {
    SyncAndTrack("AI_MODULE_GAINED", {{"module_id", id}});
  } else {
    SyncAndTrack("PART_PART_GAINED", {{"part_id", id}});
  }
}

// The owner is sent for parts only; for an AI module it is ignored.
void AnalyticsTracker::OnItemEquipped(const std::string& id, InventoryItemCategory category, const std::string& owner) {
  if (category == InventoryItemCategory::AIModule) {
    SyncAndTrack("AI_MODULE_EQUIPPED", {{"module_id", id}});
  } else {
    SyncAndTrack("PART_PART_EQUIPPED", {{"part_id", id}, {"part_wearer", owner}});
  }
}

void AnalyticsTracker::OnPartUpgraded(const std::string& partId, int blueprintsUsed, int softUsed) {
  // Raises the running total before the event, so the total already includes this upgrade when the
  // event is sent.
  _propertiesTracker.OnBlueprintsUsed(blueprintsUsed);
  SyncAndTrack("PART_PART_UPGRADED",
               {{"part_id", partId}, {"blueprints_used", blueprintsUsed}, {"soft_used", softUsed}});
}

void AnalyticsTracker::OnPartFused(const std::string& partId, const std::string& rarity) {
  SyncAndTrack("PART_PART_FUSED", {{"part_id", partId}, {"rarity", rarity}});
}

void AnalyticsTracker::OnSoftCurrencyGained(int amount, const std::string& reason) {
  _propertiesTracker.SyncCommonProperties();
  _propertiesTracker.OnSoftCurrencyGained(amount);
  Track("CURRENCY_SOFT_GAINED", {{"value", amount}, {"reason", reason}});
}

// Updates properties only and sends no event. The amount is added to the total spent, so it is
// passed as a positive number: spending 50 after 200 gives 250.
void AnalyticsTracker::OnSoftCurrencySpent(int amount) {
  _propertiesTracker.SyncCommonProperties();
  _propertiesTracker.OnSoftCurrencyUsed(amount);
}

// This handler and the two below only move a running total; they neither sync the save file's
// properties nor send an event.
void AnalyticsTracker::OnIntelligencePointsGained(int amount) { _propertiesTracker.OnIntelligencePointsGained(amount); }
void AnalyticsTracker::OnIntelligencePointsSpent(int amount) { _propertiesTracker.OnIntelligencePointsUsed(amount); }
void AnalyticsTracker::OnBlueprintsGained(int amount) { _propertiesTracker.OnBlueprintsGained(amount); }

}  // namespace Feature::Analytics
