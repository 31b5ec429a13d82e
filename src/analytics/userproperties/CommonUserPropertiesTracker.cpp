#include "analytics/userproperties/CommonUserPropertiesTracker.h"

#include <charconv>

#include "analytics/userproperties/AdvertisingData.h"
#include "engine/core/Clock.h"
#include "engine/core/Saturating.h"
#include "engine/render/Screen.h"
#include "platform/Device.h"

namespace Quillfen::UserProperties {
namespace {

using Record = CommonUserPropertiesData;
using Text = CommonUserPropertiesTracker::Property<std::string>;
using Count = CommonUserPropertiesTracker::Property<int>;

constexpr Text Uuid{&Record::uuid, "uuid"};
constexpr Text App{&Record::app, "app"};
constexpr Text CohortDay{&Record::cohortDay, "cohort_day"};
constexpr Text StartVersion{&Record::startVersion, "start_version"};
constexpr Text DeviceType{&Record::deviceType, "device_type"};
constexpr Text Idfv{&Record::idfv, "idfv"};
constexpr Text InstallParametersUpdated{&Record::installParametersUpdated, "install_parameters_updated"};
constexpr Text PlatformName{&Record::platform, "platform"};
constexpr Text AppVersion{&Record::appVersion, "app_version"};
constexpr Count DaysAfterInstall{&Record::daysAfterInstall, "days_after_install"};
constexpr Count ActiveDaysAfterInstall{&Record::activeDaysAfterInstall, "active_days_after_install"};
constexpr Text IdfaGaid{&Record::idfaGaid, "idfa_gaid"};
constexpr CommonUserPropertiesTracker::Property<bool> IsLAT{&Record::isLAT, "isLAT"};

struct AttributionProperties {
  Text Adid, Network, Adgroup, Campaign, Creative, CostAmount;
};

constexpr AttributionProperties kInitialAttribution{
    {&Record::adjustAdidInit, "adjust_adid_init"},         {&Record::adjustNetworkInit, "adjust_network_init"},
    {&Record::adjustAdgroupInit, "adjust_adgroup_init"},   {&Record::adjustCampaignInit, "adjust_campaign_init"},
    {&Record::adjustCreativeInit, "adjust_creative_init"}, {&Record::adjustCostAmountInit, "adjust_costAmount_init"}};
constexpr AttributionProperties kActiveAttribution{
    {&Record::adjustAdidAct, "adjust_adid_act"},         {&Record::adjustNetworkAct, "adjust_network_act"},
    {&Record::adjustAdgroupAct, "adjust_adgroup_act"},   {&Record::adjustCampaignAct, "adjust_campaign_act"},
    {&Record::adjustCreativeAct, "adjust_creative_act"}, {&Record::adjustCostAmountAct, "adjust_costAmount_act"}};

std::string Today() { return Engine::ToString(Engine::Clock::UtcNow(), "yyyy-MM-dd"); }

/// Nothing for a text that is not a date.
std::optional<int> DaysSince(const std::string& text) {
  using namespace std::chrono;
  if (text.size() != Today().size()) return std::nullopt;
  const auto number = [&](int start, int digits) {
    unsigned value = 0;
    std::from_chars(&text[start], &text[start + digits], value);
    return value;
  };
  const year_month_day date{year(static_cast<int>(number(0, 4))), month(number(5, 2)), day(number(8, 2))};
  if (!date.ok() || Engine::ToString(Engine::DateTime(sys_days(date)), "yyyy-MM-dd") != text) return std::nullopt;
  return static_cast<int>((floor<days>(Engine::Clock::UtcNow()) - sys_days(date)).count());
}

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

template <typename T>
void CommonUserPropertiesTracker::Set(const Property<T>& property, std::type_identity_t<T> value) {
  _userPropertiesService.SetUserProperty(property.key, Data.*property.field = std::move(value));
}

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
  _adjustProxy.GetAdId([self = Engine::Ref(this)](std::optional<std::string> adId) {
    if (self) self->_cachedAdId = std::move(adId);
  });
  _adjustProxy.AttributionChanged.Subscribe(this, &CommonUserPropertiesTracker::OnAttributionChanged);
  SetFirstSessionProperties();
  SetEveryLaunchProperties();
  _logger.LogInfo("Initialization completed");
}

void CommonUserPropertiesTracker::SendStoredProperties() {
  const auto sendTexts = [this](std::initializer_list<Text> properties) {
    for (const Text& property : properties) {
      if (!(Data.*property.field).empty()) Set(property, Data.*property.field);
    }
  };
  sendTexts({Uuid, App, CohortDay, StartVersion, DeviceType, Idfv, InstallParametersUpdated, PlatformName, AppVersion,
             IdfaGaid});
  for (const AttributionProperties& set : {kInitialAttribution, kActiveAttribution}) {
    sendTexts({set.Adid, set.Network, set.Adgroup, set.Campaign, set.Creative, set.CostAmount});
  }
  for (const Count& property : {DaysAfterInstall, ActiveDaysAfterInstall}) {
    if (Data.*property.field > 0) Set(property, Data.*property.field);
  }
  Set(IsLAT, Data.isLAT);
  _logger.LogInfo("Stored properties sync completed");
}

void CommonUserPropertiesTracker::SetFirstSessionProperties() {
  const Platform::Device& device = Platform::Device::Current();
  if (Data.uuid.empty()) Set(Uuid, _installationTokenProvider.GetToken().Token);
  if (Data.app.empty()) Set(App, device.productName);
  if (!DaysSince(Data.cohortDay)) Set(CohortDay, Today());
  if (Data.startVersion.empty()) Set(StartVersion, Engine::Application::Version());
  if (Data.platform.empty()) Set(PlatformName, NameOfPlatform(device.platformCode));
  _logger.LogInfo("First session properties initialized");
}

void CommonUserPropertiesTracker::SetEveryLaunchProperties() {
  const AdvertisingData advertising = GoogleAdvertisingIdentifierManager::GetAdvertisingData();
  Set(DeviceType, DetectDeviceType());
  Set(AppVersion, Engine::Application::Version());
  Set(Idfv, "");
  Set(IdfaGaid, advertising.AdvertisingId);
  Set(IsLAT, !advertising.IsTrackingAllowed);
  CountDays();
  _logger.LogInfo("Every launch properties initialized");
}

void CommonUserPropertiesTracker::CountDays() {
  const std::optional<int> daysAway = DaysSince(Data.lastActiveDate);
  if (!daysAway || *daysAway >= 1) {
    Set(ActiveDaysAfterInstall, daysAway ? Engine::Math::SaturatingAdd(Data.activeDaysAfterInstall, 1) : 0);
    Data.lastActiveDate = Today();
  }
  if (const std::optional<int> days = DaysSince(Data.cohortDay)) Set(DaysAfterInstall, *days);
}

std::string CommonUserPropertiesTracker::DetectDeviceType() const {
  using enum Platform::DeviceKind;
  const Platform::Device& device = Platform::Device::Current();
  if (device.kind != Handheld)
    return device.kind == Desktop ? "desktop" : device.kind == Console ? "console" : "unknown";
  if (device.dotsPerInch <= 0) {
    _logger.LogWarning("Invalid DPI value: {0}, defaulting to phone", device.dotsPerInch);
    return "phone";
  }
  constexpr float kSmallestTabletInches = 7;
  return (Engine::Screen::Size() / device.dotsPerInch).Length() >= kSmallestTabletInches ? "tablet" : "phone";
}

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
  if (!std::exchange(Data.hasReceivedInitialAttribution, true)) setAll(kInitialAttribution);
  setAll(kActiveAttribution);
}

}  // namespace Quillfen::UserProperties
