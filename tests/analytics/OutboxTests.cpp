/*
 * Plays runs of the game on a temporary folder and reads the outbox files to see what was
 * reported: launches and installs, play time, attribution, damaged state, file bounds and consent.
 * Start opens a run and CloseAndTakeEvents ends it, returning its launch and install events and
 * leaving the last value of each property for ExpectProperties. A second Start in the same test
 * finds what the first left in the folder.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <sstream>

#include "analytics/consent/ConsentAnalytics.h"
#include "analytics/proxies/AdjustProxy.h"
#include "analytics/sessions/SessionTracker.h"
#include "engine/render/Screen.h"
#include "platform/Device.h"
#include "platform/Outbox.h"
#include "playtest/Playtest.h"
#include "shell/storage/Codecs.h"

namespace {

using namespace Quillfen::Analytics;
using Engine::Json;
using testing::ElementsAre;

constexpr double kDay = 24 * 60 * 60;

/// What the whole application reports, run after run on one data folder.
class Reports : public testing::Test {
 protected:
  // The old game is destroyed first, so that two never share the folder. The clock is moved from
  // the setup's own start and not from the end of the last run, so two days means two days after
  // the first launch.
  Testing::Playtest& Start(double secondsLater = 0) {
    _game.reset();
    Testing::HostSetup setup{.dataFolder = _data.Path()};
    setup.clockStart = Engine::AddSeconds(setup.clockStart, secondsLater);
    return _game.emplace(setup);
  }

  /// Closes the game and takes its launch and install events, with their parameters.
  std::vector<std::string> CloseAndTakeEvents() {
    _game->Close();
    EXPECT_THAT(_game->TakeErrors(), testing::IsEmpty());
    _properties = {};
    std::vector<std::string> events;
    std::istringstream lines(_data.Read("outbox/product-analytics.jsonl"));
    for (std::string text; std::getline(lines, text);) {
      const Json line = Json::Parse(text);
      // A later line for the same property replaces the earlier, so the value at the end of the
      // run remains.
      if (const auto* key = line["property"].AsString()) _properties.Set(*key, line["value"]);
      const auto* name = line["event"].AsString();
      if (name && (name->starts_with("LAUNCH") || name->starts_with("INSTALL"))) {
        events.push_back(*name + line["parameters"].Dump());
      }
    }
    // Emptied so that the next run's events are read alone. The attribution file is left to grow.
    _data.Write("outbox/product-analytics.jsonl", "");
    return events;
  }

  void ExpectProperties(std::string_view json) {
    const Json expected = Json::Parse(json);
    // Properties that are not listed are ignored. Values are compared as JSON text, so the string
    // "1.5" and the number 1.5 differ.
    for (const auto& [key, value] : *expected.AsObject()) {
      ASSERT_TRUE(_properties.Find(key)) << key;
      EXPECT_EQ(_properties[key].Dump(), value.Dump()) << key;
    }
  }

  Testing::TempFolder _data;
  std::optional<Testing::Playtest> _game;
  Json _properties;
};

TEST_F(Reports, TheFirstRunReportsTheInstallOnceAndTheSecondCompletesItsSession) {
  Start().Wait(3.1);
  EXPECT_THAT(CloseAndTakeEvents(),
              ElementsAre("LAUNCH_FIRST_TIME{}", "LAUNCH_SESSION_STARTED{}", "INSTALL_PARAMETERS_RECEIVED{}"));
  ExpectProperties(R"({"app": "Cogspire", "cohort_day": "2026-03-01", "device_type": "desktop", "platform": "Unknown",
      "idfv": "", "idfa_gaid": "", "isLAT": true, "days_after_install": 0, "active_days_after_install": 0, "session": 1,
      "adjust_network_init": "Organic", "adjust_network_act": "Organic", "adjust_costAmount_init": null,
      "install_parameters_updated": "2026-03-01"})");
  const Json uuid = _properties["uuid"];

  // The session of 3.1 seconds is reported as 3, in this run and not when the first closed. Two
  // days have passed since the install, but just one further active day.
  Start(2 * kDay).Wait(1);
  EXPECT_THAT(CloseAndTakeEvents(), ElementsAre(R"(LAUNCH_SESSION_COMPLETED{"session_time":3,"session_number":1})",
                                                "LAUNCH_SESSION_STARTED{}"));
  ExpectProperties(
      R"({"cohort_day": "2026-03-01", "days_after_install": 2, "active_days_after_install": 1, "session": 2,
                       "adjust_network_init": "Organic"})");
  EXPECT_EQ(_properties["uuid"], uuid);
  // Both runs share this file, so a single line shows that the install was sent once.
  EXPECT_EQ(_data.Read("outbox/attribution.jsonl"),
            "{\"event\":\"install\",\"parameters\":{\"network\":\"Organic\"}}\n");
}

TEST_F(Reports, OnlyALongAbsenceStartsANewSessionAndNoAbsenceCountsAsPlay) {
  // An absence of 299 seconds stays in the session and one of 301 ends it. Play is 2.1 and 2
  // seconds, so the first session reports 4 and leaves the absences out.
  Start().Run("wait 2.1 \n pause \n wait 299 \n resume \n wait 2 \n pause \n wait 301 \n resume \n wait 1");
  // This frame of 9 seconds counts as 5, so the second session is 1 + 5 = 6 and the total is about
  // 10.
  _game->RunFrame(9);
  _game->GetRuntime().SetFocus(false);
  _game->RunFrame(301);
  EXPECT_TRUE(_game->Service<Quillfen::Sessions::SessionTracker>().GetSessionData().IsCompleted);
  _game->GetRuntime().SetFocus(true);

  const std::vector<std::string> events = CloseAndTakeEvents();
  EXPECT_THAT(
      std::span(events).subspan(3),
      ElementsAre(R"(LAUNCH_SESSION_COMPLETED{"session_time":4,"session_number":1})", "LAUNCH_SESSION_STARTED{}",
                  R"(LAUNCH_SESSION_COMPLETED{"session_time":6,"session_number":2})", "LAUNCH_SESSION_STARTED{}"));
  EXPECT_NEAR(*_properties["time_spent_in_game"].AsNumber(), 10, 0.5);
}

TEST_F(Reports, ANaturalInterruptionCountsLongFramesAndLostFocusInFull) {
  auto& tracker = Start().Service<Quillfen::Sessions::SessionTracker>();
  _game->Wait(1);
  const auto played = [&, start = tracker.GetSessionData().SessionDuration] {
    return tracker.GetSessionData().SessionDuration - start;
  };
  // While the interruption is held, time counts in full even without focus: 9 + 9 + 1 = 19.
  auto interruption = tracker.StartNaturalInterruption();
  _game->GetRuntime().SetFocus(false);
  _game->RunFrame(9);
  _game->RunFrame(9);
  _game->GetRuntime().SetFocus(true);
  _game->RunFrame(1);
  EXPECT_NEAR(played(), 19, 0.1);

  interruption.Dispose();
  // Once it is disposed, the cap on a long frame returns: 9 seconds add 5, from 19 to 24.
  _game->RunFrame(9);
  EXPECT_NEAR(played(), 24, 0.1);
  EXPECT_EQ(tracker.GetSessionData().SessionNumber, 1);
}

TEST_F(Reports, ALaterAttributionChangesOnlyTheActiveSet) {
  Start().Wait(1);
  _game->Service<AdjustProxy>().AttributionChanged.Raise({{.Network = "Posters", .CostAmount = 1.5}});
  EXPECT_EQ(CloseAndTakeEvents().back(), "INSTALL_PARAMETERS_UPDATED{}");
  // The init value keeps the first attribution and the act value takes the new one. The cost
  // arrives as text.
  ExpectProperties(
      R"({"adjust_network_init": "Organic", "adjust_network_act": "Posters", "adjust_costAmount_act": "1.5"})");
}

TEST_F(Reports, DamagedStateCountsAsAbsentAndAHandheldIsMeasured) {
  using Quillfen::Storage::Persistent::Gzip;
  _data.Write("CommonAnalytics", Gzip("{broken"));
  // Neither date names a real day, so the cohort falls back to the day of this launch and the
  // active days to 0.
  _data.Write("user_properties_data", Gzip(R"(Common:{"cohortDay":"2026-02-30","lastActiveDate":"soon"})"));
  Start();
  Platform::Device& device = Platform::Device::Current();
  device.kind = Platform::DeviceKind::Handheld;
  Engine::Screen::SetDpi(200);
  device.platformCode = 11;
  device.advertisingIdInfo = {"ad-id", false};
  _game->Wait(1);

  EXPECT_EQ(CloseAndTakeEvents().back(), "INSTALL_PARAMETERS_RECEIVED{}");
  ExpectProperties(R"({"cohort_day": "2026-03-01", "active_days_after_install": 0, "device_type": "tablet",
                       "platform": "Android", "idfa_gaid": "ad-id", "isLAT": false})");
}

TEST_F(Reports, OnlyEventsWithATokenReachTheAttributionService) {
  AdjustConfiguration configuration;
  // Of the two tokens for "won" the later is used; the other two names write no line.
  configuration.eventTokenMappings = {{"won", "old"}, {"won", "new"}, {"lost", "", "ios"}};
  AdjustProxy proxy(configuration, Start().Service<Quillfen::Identity::InstallationTokenProvider>());
  for (const char* name : {"won", "lost", "other"}) {
    AnalyticsEventData event(name);
    event.AddParameter("level", 3);
    proxy.TrackEvent(ProxyAnalyticsEventData(event));
  }
  EXPECT_EQ(_data.Read("outbox/attribution.jsonl"), "{\"event\":\"new\",\"parameters\":{\"level\":\"3\"}}\n");
}

TEST_F(Reports, TheOutboxKeepsItsNewestWholeLinesWithinItsBound) {
  Start();
  Platform::Outbox outbox("test");
  for (int i = 0; i < 5000; ++i) outbox.Add(Json::Array{i, std::string(1000, 'x')});
  outbox.Flush();
  const std::string text = _data.Read("outbox/test.jsonl");
  // About its newer half is left each time that it outgrows its bound: a run of lines up to the newest.
  EXPECT_LE(text.size(), Platform::Outbox::kMostBytes);
  // The slack of 1100 leaves room for one whole line, of about 1010 bytes, that did not fit in the
  // half kept.
  EXPECT_GE(text.size(), Platform::Outbox::kMostBytes / 2 - 1100);
  std::istringstream lines(text);
  std::vector<std::int64_t> numbers;
  for (std::string line; std::getline(lines, line);) numbers.push_back(*Json::Parse(line).AsArray()->at(0).AsInteger());
  ASSERT_FALSE(numbers.empty());
  EXPECT_EQ(numbers.back(), 4999);
  for (std::size_t i = 1; i < numbers.size(); ++i) ASSERT_EQ(numbers[i], numbers[i - 1] + 1) << i;
}

/// Lets this process make no file longer than `bytes`, as a full disk would: a write takes what fits, and then fails.
class FileSizeLimit {
 public:
  // Crossing the limit raises SIGXFSZ, which by default ends the process; when it is ignored, the
  // write fails with an error instead.
  explicit FileSizeLimit(rlim_t bytes) : _signal(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_before);
    // The hard limit is kept, since a process without privileges could not raise it again
    // afterwards.
    const rlimit limit{bytes, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    // The limit is lifted before the old handler returns, so no write meets it with the signal
    // active.
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _signal);
  }

 private:
  rlimit _before{};
  void (*_signal)(int);
};

TEST_F(Reports, ALineThatWasCutShortOrDidNotFitDoesNotSpoilTheNext) {
  Start();
  // The last line was cut short without a line break. The outbox has to add one before its first
  // line, or [3] would join the damaged [2; before [4] none is needed.
  _data.Write("outbox/test.jsonl", "[1]\n[2");
  Platform::Outbox outbox("test");
  for (const int number : {3, 4}) {
    outbox.Add(Json::Array{number});
    outbox.Flush();
  }
  EXPECT_EQ(_data.Read("outbox/test.jsonl"), "[1]\n[2\n[3]\n[4]\n");

  // Far longer than the files that the game may be writing meanwhile, which the limit must spare.
  const std::string before = Json(Json::Array{std::string(1 << 16, 'x')}).Dump() + '\n';
  _data.Write("outbox/full.jsonl", before);
  Platform::Outbox full("full");
  {
    // Five bytes of the new line still fit, so the write stops partway. The expected text has [5]
    // right after the old line, so those bytes have to be taken back.
    const FileSizeLimit disk(before.size() + 5);
    full.Add(Json::Array{std::string(100, 'y')});
    full.Flush();
  }
  full.Add(Json::Array{5});
  full.Flush();
  EXPECT_EQ(_data.Read("outbox/full.jsonl"), before + "[5]\n");
}

TEST_F(Reports, ConsentIsNotAskedForUntilSomebodyStartsIt) {
  using enum Quillfen::Consent::ConsentStatus;
  auto& consent = Start().Service<Quillfen::Consent::ConsentManager>();
  auto& region = Platform::ConsentInformation::Current().region;
  _game->Wait(1);
  EXPECT_EQ(consent.Status(), Unknown);

  region.failure = {"offline", 2};
  // A failed update leaves the status Unknown and ads stay off; the same call succeeds once the
  // failure is cleared.
  EXPECT_EQ(consent.UpdateConsentInformationAsync().GetResult(), Unknown);
  EXPECT_FALSE(consent.CanRequestAds());
  region.failure.reset();
  EXPECT_EQ(consent.UpdateConsentInformationAsync().GetResult(), NotRequired);
  EXPECT_EQ(consent.ShowPrivacyOptionsAsync().GetResult(), NotRequired);

  consent.ResetConsentInformation();
  region.requiresConsent = true;
  EXPECT_EQ(consent.UpdateConsentInformationAsync().GetResult(), Obtained);
  EXPECT_TRUE(consent.CanRequestAds());

  // The handler is called directly with NotRequired, and the game is closed before its event is
  // read from the file.
  _game->Service<Quillfen::Consent::ConsentAnalytics>().OnConsentStatusChanged(NotRequired);
  _game->Close();
  EXPECT_THAT(_data.Read("outbox/product-analytics.jsonl"),
              testing::HasSubstr(R"({"event":"ADSCONSENT_POPUP_RESULT","parameters":{"result":"NotRequired"}})"));
}

}  // namespace
