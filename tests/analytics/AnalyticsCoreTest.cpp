/*
 * Checks that analytics events and user properties are held until their receivers are ready,
 * survive pauses, restarts and damaged storage, and then arrive as expected. The tests track
 * through the real services, drive the application with pauses, restarts and frames, and read the
 * result from a recording proxy or from the stored text. Stored state often comes from an earlier
 * step of the same test, so the order of calls inside a test matters.
 */
#include "support/RulesTest.h"

using namespace Quillfen::Analytics;
using namespace Quillfen::ApplicationFlow;
using Feature::Analytics::AnalyticsTracker;
using Feature::Gameplay::SimulationResultType;
using Feature::Inventory::InventoryItemCategory;
using Quillfen::UserProperties::UserPropertiesService;
using Quillfen::UserProperties::UserPropertiesStorageHandler;
using testing::ElementsAre;
using Testing::RecordingProxy;

namespace {

class AnalyticsCore : public Testing::RulesTest {
 protected:
  AnalyticsService& Service() { return Get<AnalyticsService>(); }
  void Track(std::string name, ConsumerType targets = ConsumerType::All) {
    Service().TrackEvent(AnalyticsEventData(std::move(name)), targets);
  }
  // The ten frames give the save begun by the pause time to finish. A test that needs a pause to
  // overlap a save calls Pause and Resume itself.
  void PauseAndResume() {
    Pause();
    Resume();
    RunFrames(10);
  }
};

struct Listener : Engine::Object, IPauseSubscription {
  Listener(std::string& calls, char name) : calls(calls), name(name) {}
  Engine::Task<> HandlePauseAsync(bool isPaused) override {
    if (isPaused) calls += name;
    // The task never completes, so a flow that awaited one subscriber would not reach the next,
    // and the recorded calls would stop after one letter.
    return neverFinished.GetTask();
  }

  std::string& calls;
  char name;
  Engine::CompletionSource<> neverFinished;
};

TEST_F(AnalyticsCore, APauseStartsSubscribersByImportanceWithoutWaitingForAny) {
  std::string calls;
  Listener low(calls, 'L'), normal(calls, 'N'), high(calls, 'H');
  auto& flow = Get<FlowTracker>();
  flow.SubscribePause(ImportanceLevel::Low, low);
  flow.SubscribePause(ImportanceLevel::Normal, normal);
  const auto handle = flow.SubscribePause(ImportanceLevel::High, high);
  flow.SubscribePause(ImportanceLevel::High, high);
  PauseAndResume();
  handle->Dispose();
  // Disposing twice must remove one subscription and not the other one of the same listener: the
  // first round gives HHNL, the next HNL.
  handle->Dispose();
  PauseAndResume();
  EXPECT_EQ(calls, "HHNLHNL");
  flow.Dispose();
  EXPECT_THROW(flow.SubscribePause(ImportanceLevel::High, high), Engine::InvalidOperationError);
}

TEST_F(AnalyticsCore, AnEventReachesTheProxiesOfItsMaskAfterThePreProcessors) {
  struct Stamp : IAnalyticsPreProcessor {
    void PreProcessEvent(AnalyticsEventData& event) override {
      event.AddParameter("stamp", 1);
      event.AddParameter("stamp", 1.5f);
    }
  } stamp;
  RecordingProxy attribution(ConsumerType::Adjust), duplicate;
  const auto stamping = Service().SubscribeAnalyticsPreProcessor(stamp);
  Track("early", ConsumerType::Adjust | ConsumerType::Amplitude);
  Await(Service().CompleteCompositionAsync({&attribution, &proxy, &duplicate}));
  // Disposed after the early event was delivered and before the next, which therefore arrives
  // unstamped.
  stamping->Dispose();
  Track("product", ConsumerType::Amplitude);
  Track("nobody", ConsumerType::Firebase);

  EXPECT_THAT(proxy.events, ElementsAre("early stamp=1.5", "product"));
  EXPECT_THAT(attribution.events, ElementsAre("early stamp=1.5"));
  EXPECT_THAT(duplicate.events, testing::IsEmpty());
  EXPECT_THROW(Track(""), Engine::ArgumentNullError);
}

TEST_F(AnalyticsCore, EventsOfSeveralPausesAndRunsAreAllReplayedInOrder) {
  AnalyticsEventData first("a");
  first.AddParameter("n", 7);
  first.AddParameter("on", true);
  Service().TrackEvent(std::move(first), ConsumerType::Amplitude);
  PauseAndResume();
  EXPECT_EQ(Stored("deferred_events"),
            R"([{"EventData":{"EventName":"a","Parameters":{"n":7,"on":true}},"TargetProxies":2}])");

  Compose();
  for (const char* name : {"b", "c"}) {  // The second pause comes while the first is still saving.
    Track(name);
    Pause();
    Resume();
  }
  Track("d");
  const auto composition = Service().CompleteCompositionAsync({&proxy});
  // Tracked while the stored events are being taken back, and followed by a pause: the event must
  // not overtake them, be lost or be sent twice.
  Track("e");
  Pause();
  Resume();
  Await(composition);

  EXPECT_THAT(proxy.events, ElementsAre("a n=7, on=true", "b", "c", "d", "e"));
  EXPECT_EQ(Stored("deferred_events"), "");
}

TEST_F(AnalyticsCore, ClosingBeforeTheReplayKeepsTheEvents) {
  const auto file = DataFolder() / "deferred_events";
  Track("a");
  // No pause comes first, so closing has to save the queue by itself.
  Close();
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(AnalyticsCore, AFullQueueOrStoreDropsTheOldestEvents) {
  // 45 events are stored, and 10 more wait in the queue when it takes them back, or are stored after them.
  for (const bool storesAll : {false, true}) {
    SCOPED_TRACE(storesAll ? "stored" : "queued");
    Compose();
    for (int i = 0; i < 55; ++i) {
      // Events 0 to 44 are stored here, which leaves 45 to 54 for the queue. Of these 55, the
      // bound of 50 drops 0 to 4, so 5 is the oldest left and 54 the newest.
      if (i == 45) PauseAndResume();
      Track(std::to_string(i));
    }
    if (storesAll) {
      PauseAndResume();
      // The store holds itself to the bound, not only the queue that takes its events back.
      const Engine::Json stored = Engine::Json::Parse(Stored("deferred_events"));
      ASSERT_EQ(stored.AsArray()->size(), 50u);
      EXPECT_EQ(*stored.AsArray()->front()["EventData"]["EventName"].AsString(), "5");
    }
    Start();
    ASSERT_EQ(proxy.events.size(), 50u);
    EXPECT_EQ(proxy.events.front(), "5");
    EXPECT_EQ(proxy.events.back(), "54");
  }
}

TEST_F(AnalyticsCore, AFailedWriteKeepsTheEventsInFront) {
  // A folder that is not empty stands where the temporary file would go, so the save cannot
  // succeed.
  std::filesystem::create_directories(DataFolder() / "deferred_events.pertmp" / "obstacle");
  Track("a");
  Track("b");
  Pause();
  Resume();
  Track("c");
  Start();
  // The two events of the failed save go back ahead of the one tracked later.
  EXPECT_THAT(proxy.events, ElementsAre("a", "b", "c"));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("could not be saved")));
}

TEST_F(AnalyticsCore, DamagedStoredEventsDoNotStopTheStart) {
  // Three entries lack a part or are no object, and are skipped one by one. The last is complete;
  // its target of -1 has all bits set and so includes this proxy.
  Store(
      "deferred_events",
      R"([{"TargetProxies":2}, {"EventData":{"EventName":"x"}}, 3, {"EventData":{"EventName":"whole"},"TargetProxies":-1}])");
  Start();
  EXPECT_THAT(proxy.events, ElementsAre("whole"));

  Store("deferred_events", "[{");
  Restart();
  // Text that cannot be parsed as a whole is left in place, not overwritten.
  EXPECT_EQ(Stored("deferred_events"), "[{");
}

TEST_F(AnalyticsCore, PropertiesSetEarlyArriveWithTheirLatestValues) {
  auto& properties = Get<UserPropertiesService>();
  properties.SetUserProperty("count", 1);
  properties.SetUserProperty("count", 2);
  properties.SetUserProperty("both", "text");
  properties.SetUserProperty("both", 1);
  properties.SetUserProperty("gone", true);
  properties.RemoveUserProperty("gone");
  properties.Initialize({&proxy});
  // The later count replaces the earlier, and the removed property does not arrive. For the name
  // given a text and then a number, the text is what remains.
  EXPECT_EQ(proxy.properties, (std::map<std::string, Engine::Json>{{"both", "text"}, {"count", 2}}));
}

TEST_F(AnalyticsCore, CountersFollowTheFightsAndSurviveARestart) {
  Start();
  EXPECT_EQ(proxy.properties.size(), 16u);
  using enum SimulationResultType;
  Get<AnalyticsTracker>().OnCampaignFightStarted(0, 2);
  for (const auto result : {Victory, Victory, Defeat, ManualExit, Defeat})
    Get<AnalyticsTracker>().OnCampaignFightCompleted(0, 2, result);
  // The tracker takes indexes from 0 and reports numbers from 1: chapter 0 and area 2 become 1 and
  // 3.
  EXPECT_EQ(proxy.events[0], "CAMPAIGN_FIGHT_STARTED chapter_id=1, area_id=3, type=campaign");
  EXPECT_EQ(proxy.events[4], "CAMPAIGN_FIGHT_COMPLETED chapter_id=1, area_id=3, result=back_button, type=campaign");
  PauseAndResume();

  Restart();
  // Victory, victory, defeat, exit, defeat gives 2: an exit neither adds to the losing streak,
  // which would make 3, nor breaks it, which would make 1.
  EXPECT_EQ(proxy.properties["campaign_loss_streak"], 2);
  Get<AnalyticsTracker>().OnCampaignFightCompleted(0, 2, Victory);
  EXPECT_EQ(proxy.properties["campaign_games_won"], 3);
  EXPECT_EQ(proxy.properties["campaign_win_streak"], 1);
  EXPECT_EQ(proxy.properties["campaign_loss_streak"], 0);
  EXPECT_EQ(proxy.properties["last_campaign_area_played"], 3);
}

TEST_F(AnalyticsCore, ATrackerWithAnUnreadableLineStartsFromItsDefaults) {
  // In the first case the bad lines are skipped and the good one is read, where the missing area
  // becomes 0. In the second the tracker's own line is cut short, so its default of -1 stays.
  const struct {
    const char* stored;
    int gamesWon;
    int lastArea;
  } cases[] = {
      {"no colon\n\nCogspireUserProperties:{\"CampaignGamesWon\":4}\n", 4, 0},
      {"CogspireUserProperties:{\"CampaignGamesWon\":4\n", 0, -1},
  };
  for (const auto& [stored, gamesWon, lastArea] : cases) {
    Store("user_properties_data", stored);
    Restart();
    EXPECT_EQ(proxy.properties["campaign_games_won"], gamesWon);
    EXPECT_EQ(proxy.properties["last_campaign_area_played"], lastArea);
  }
}

TEST_F(AnalyticsCore, APauseDuringTheLoadDoesNotWipeTheCounters) {
  const std::string stored = "CogspireUserProperties:{\"CampaignGamesWon\":4}\n";
  Store("user_properties_data", stored);
  const auto load =
      Get<UserPropertiesStorageHandler>().Initialize({&Get<Feature::Analytics::CogspireUserPropertiesTracker>()});
  // The pause arrives before the load is awaited. Saving now could write counters not yet loaded
  // over the stored 4, so the file must come out unchanged.
  Await(Get<UserPropertiesStorageHandler>().HandlePauseAsync(true));
  Await(load);
  EXPECT_EQ(Stored("user_properties_data"), stored);
}

TEST_F(AnalyticsCore, ModulesAndGearAreReportedUnderDifferentNames) {
  Start();
  Get<AnalyticsTracker>().OnItemEquipped("Chip", InventoryItemCategory::AIModule, "robot");
  Get<AnalyticsTracker>().OnItemEquipped("Shell", InventoryItemCategory::Costume, "robot");
  EXPECT_THAT(proxy.events,
              ElementsAre("AI_MODULE_EQUIPPED module_id=Chip", "PART_PART_EQUIPPED part_id=Shell, part_wearer=robot"));
}

}  // namespace
