/*
 * Collects facts about the installation, the device and the attribution, keeps them in the stored
 * record and sends them as user properties. Initialize first restores and resends the record, then
 * fills in what is still missing, then refreshes what can change between launches. That order
 * matters: the first-session values are only set where the restored record has none. Attribution
 * arrives later through a subscription and fills an initial set once and an active set each time.
 */
#include "analytics/userproperties/CommonUserPropertiesTracker.h"

#include <charconv>

#include "analytics/userproperties/AdvertisingData.h"
#include "engine/core/Clock.h"
#include "engine/core/Saturating.h"
#include "engine/render/Screen.h"
#include "platform/Device.h"

namespace Quillfen::UserProperties {
namespace {

using Tracker = CommonUserPropertiesTracker;
using Text = Tracker::Text;
using Count = Tracker::Count;

// Groups the six properties of one attribution, so that the same code can fill either the initial
// or the active set.
struct AttributionProperties {
  Text Adid, Network, Adgroup, Campaign, Creative, CostAmount;
};

// The entries are matched by position, so their order must follow the order of the struct's
// members.
constexpr AttributionProperties kInitialAttribution{Tracker::AdjustAdidInit,     Tracker::AdjustNetworkInit,
                                                    Tracker::AdjustAdgroupInit,  Tracker::AdjustCampaignInit,
                                                    Tracker::AdjustCreativeInit, Tracker::AdjustCostAmountInit};
constexpr AttributionProperties kActiveAttribution{Tracker::AdjustAdidAct,     Tracker::AdjustNetworkAct,
                                                   Tracker::AdjustAdgroupAct,  Tracker::AdjustCampaignAct,
                                                   Tracker::AdjustCreativeAct, Tracker::AdjustCostAmountAct};

std::string Today() { return Engine::ToString(Engine::Clock::UtcNow(), "yyyy-MM-dd"); }

/// Nothing for a text that is not a date.
std::optional<int> DaysSince(const std::string& text) {
  using namespace std::chrono;
  // Only a text as long as today's date can be one; this also keeps the fixed offsets below within
  // the text.
  if (text.size() != Today().size()) return std::nullopt;
  const auto number = [&](int start, int digits) {
    unsigned value = 0;
    std::from_chars(&text[start], &text[start + digits], value);
    return value;
  };
  // A part that does not parse stays 0, and month 0 or day 0 is rejected by ok(), as is 30
  // February. Writing the date out again and comparing catches the rest, such as a wrong separator
  // or a digit followed by a letter.
  const year_month_day date{year(static_cast<int>(number(0, 4))), month(number(5, 2)), day(number(8, 2))};
  if (!date.ok() || Engine::ToString(Engine::DateTime(sys_days(date)), "yyyy-MM-dd") != text) return std::nullopt;
  // Now is cut down to midnight UTC, so whole calendar days are counted: from yesterday at 23:59
  // to today at 00:01 is 1. A date in the future gives a negative number.
  return static_cast<int>((floor<days>(Engine::Clock::UtcNow()) - sys_days(date)).count());
}

// Several codes may share a name: 0, 7 and 16 all give "Editor". A code that is not in the table
// gives "Unknown".
std::string NameOfPlatform(int code) {
  constexpr std::pair<int, const char*> kNames[] = {
      {0, "Editor"}, {7, "Editor"}, {8, "iOS"}, {11, "Android"}, {16, "Editor"}};
  const auto* entry = std::ranges::find(kNames, code, &std::pair<int, const char*>::first);
  return entry == std::end(kNames) ? "Unknown" : entry->second;
}

}  // namespace

CommonUserPropertiesTracker::CommonUserPropertiesTracker(UserPropertiesService& userPropertiesService,
                                                         UserPropertiesStorageHandler& storageHandler,
                                                         Identity::InstallationTokenProvider& installationTokenProvider,
                                                         Analytics::AdjustProxy& adjustProxy, bool isLoggingEnabled)
    : _userPropertiesService(userPropertiesService),
      _storageHandler(storageHandler),
      _installationTokenProvider(installationTokenProvider),
      _adjustProxy(adjustProxy),
      _logger(Logging::Logger::GetLogger<CommonUserPropertiesTracker>(isLoggingEnabled)) {}

// Without a value, the field is cleared along with the sent property, so the record does not bring
// the old value back on the next run.
void CommonUserPropertiesTracker::SetOrRemove(const Text& property, const std::optional<std::string>& value) {
  if (value) return Set(property, *value);
  (Data.*property.field).clear();
  _userPropertiesService.RemoveUserProperty(property.key);
}

void CommonUserPropertiesTracker::Initialize() {
  if (const auto json = _storageHandler.GetTrackerData(Name())) {
    FromJson(*json);
    SendStoredProperties();
  }
  // The answer may come after the tracker is gone, so the callback holds a reference that it tests
  // before use. Until the answer comes, the cached id is empty.
  _adjustProxy.GetAdId([self = Engine::Ref(this)](std::optional<std::string> adId) {
    if (self) self->_cachedAdId = std::move(adId);
  });
  // Subscribed only after the record is loaded, because loading later could overwrite a new
  // attribution and the flag that marks the first one.
  _adjustProxy.AttributionChanged.Subscribe(this, &CommonUserPropertiesTracker::OnAttributionChanged);
  SetFirstSessionProperties();
  SetEveryLaunchProperties();
  _logger.LogInfo("Initialization completed");
}

void CommonUserPropertiesTracker::SendStoredProperties() {
  const auto sendTexts = [this](std::initializer_list<Text> properties) {
    for (const Text& property : properties) {
      // Empty texts are skipped, since they only mean that nothing is known yet.
      if (!(Data.*property.field).empty()) Set(property, Data.*property.field);
    }
  };
  sendTexts(
      {Uuid, App, CohortDay, StartVersion, DeviceType, Idfv, InstallParametersUpdated, Platform, AppVersion, IdfaGaid});
  for (const AttributionProperties& set : {kInitialAttribution, kActiveAttribution}) {
    sendTexts({set.Adid, set.Network, set.Adgroup, set.Campaign, set.Creative, set.CostAmount});
  }
  for (const Count& property : {DaysAfterInstall, ActiveDaysAfterInstall}) {
    if (Data.*property.field > 0) Set(property, Data.*property.field);
  }
  // Sent even when false, because a bool has no value that means "unknown".
  Set(IsLAT, Data.isLAT);
  _logger.LogInfo("Stored properties sync completed");
}

// Runs on each launch, but writes only what the record lacks, so later launches keep the first
// values. The start version, for example, stays the same after an update while the app version
// moves on.
void CommonUserPropertiesTracker::SetFirstSessionProperties() {
  const Platform::Device& device = Platform::Device::Current();
  if (Data.uuid.empty()) Set(Uuid, _installationTokenProvider.GetToken().Token);
  if (Data.app.empty()) Set(App, device.productName);
  // Tests for a valid date rather than for an empty text, so a damaged cohort day is replaced by
  // today.
  if (!DaysSince(Data.cohortDay)) Set(CohortDay, Today());
  if (Data.startVersion.empty()) Set(StartVersion, Engine::Application::Version());
  if (Data.platform.empty()) Set(Platform, NameOfPlatform(device.platformCode));
  _logger.LogInfo("First session properties initialized");
}

void CommonUserPropertiesTracker::SetEveryLaunchProperties() {
  Set(DeviceType, DetectDeviceType());
  Set(AppVersion, Engine::Application::Version());
  Set(Idfv, "");
  // When tracking is limited, this overwrites an id kept from an earlier run with the empty one,
  // and isLAT becomes true.
  Set(IdfaGaid, GoogleAdvertisingIdentifierManager::GetAdvertisingData().AdvertisingId);
  Set(IsLAT, !GoogleAdvertisingIdentifierManager::GetAdvertisingData().IsTrackingAllowed);
  CountDays();
  _logger.LogInfo("Every launch properties initialized");
}

// With launches on day 0, day 1 and day 6, the active days go 0, 1, 2 and the days after install
// go 0, 1, 6. A second launch on the same day changes neither.
void CommonUserPropertiesTracker::CountDays() {
  const std::optional<int> daysAway = DaysSince(Data.lastActiveDate);
  if (!daysAway || *daysAway >= 1) {
    // A gap of any length adds just 1. Without a valid last date the count starts at 0.
    Set(ActiveDaysAfterInstall, daysAway ? Engine::Math::SaturatingAdd(Data.activeDaysAfterInstall, 1) : 0);
    Data.lastActiveDate = Today();
  }
  // Uses the cohort day, so SetFirstSessionProperties must have run before.
  if (const std::optional<int> days = DaysSince(Data.cohortDay)) Set(DaysAfterInstall, *days);
}

std::string CommonUserPropertiesTracker::DetectDeviceType() const {
  using enum Platform::DeviceKind;
  const Platform::Device& device = Platform::Device::Current();
  if (device.kind != Handheld)
    return device.kind == Desktop ? "desktop" : device.kind == Console ? "console" : "unknown";
  const float dpi = Engine::Screen::Dpi();
  // Stops a division by zero or by a negative value below.
  if (dpi <= 0) {
    _logger.LogWarning("Invalid DPI value: {0}, defaulting to phone", dpi);
    return "phone";
  }
  constexpr float kSmallestTabletInches = 7;
  // Compares the diagonal in inches. A screen of 1600 by 2560 at 320 dpi is 5 by 8 inches, about
  // 9.4 across, so a tablet; 1080 by 2400 at 400 dpi is about 6.6, so a phone.
  return (Engine::Screen::Size() / dpi).Length() >= kSmallestTabletInches ? "tablet" : "phone";
}

// The cost and the ad id may be absent, and are then removed instead of being left over from an
// earlier attribution.
void CommonUserPropertiesTracker::OnAttributionChanged(const Analytics::Attribution& attribution) {
  const auto cost = attribution.CostAmount ? std::optional(Engine::ToString(*attribution.CostAmount)) : std::nullopt;
  const auto setAll = [&](const AttributionProperties& set) {
    Set(set.Network, attribution.Network);
    Set(set.Adgroup, attribution.Adgroup);
    Set(set.Campaign, attribution.Campaign);
    Set(set.Creative, attribution.Creative);
    SetOrRemove(set.CostAmount, cost);
    SetOrRemove(set.Adid, _cachedAdId);
  };
  Set(InstallParametersUpdated, Today());
  // The exchange reads the flag and sets it in one step: the first attribution fills both sets,
  // later ones only the active set.
  if (!std::exchange(Data.hasReceivedInitialAttribution, true)) setAll(kInitialAttribution);
  setAll(kActiveAttribution);
}

}  // namespace Quillfen::UserProperties
