/*
 * Ties each sent field of CommonUserPropertiesData to its key, and offers typed access to it
 * through Set and Get. Set changes the record and the service together, so writing to the record
 * directly leaves the service with the old value. Create the tracker, call Initialize once the
 * stored records are loaded, and call Dispose before it is destroyed. The services are held by
 * reference and must outlive the tracker.
 */
#pragma once

#include "analytics/proxies/AdjustProxy.h"
#include "analytics/userproperties/CommonUserPropertiesData.h"
#include "analytics/userproperties/UserPropertiesService.h"

namespace Quillfen::UserProperties {

/// The user properties of the installation, the device and the attribution.
class CommonUserPropertiesTracker final : public Engine::Object,
                                          public TypedAbstractUserPropertiesTracker<CommonUserPropertiesData>,
                                          public Common::IDisposable {
 public:
  /// A field of the record and the key that it is sent under.
  template <typename T>
  struct Property {
    // A pointer to member, not to a value: it names the field in any record, which lets the
    // properties be constants.
    T CommonUserPropertiesData::*field;
    // Separate from the field's stored name, so one can change without the other.
    const char* key;
  };

  using Text = Property<std::string>;
  using Count = Property<int>;

  // The record's fields that are sent, each under its own key.
  static constexpr Text Uuid{&CommonUserPropertiesData::uuid, "uuid"};
  static constexpr Text App{&CommonUserPropertiesData::app, "app"};
  static constexpr Text CohortDay{&CommonUserPropertiesData::cohortDay, "cohort_day"};
  static constexpr Text StartVersion{&CommonUserPropertiesData::startVersion, "start_version"};
  static constexpr Text DeviceType{&CommonUserPropertiesData::deviceType, "device_type"};
  static constexpr Text Idfv{&CommonUserPropertiesData::idfv, "idfv"};
  static constexpr Text InstallParametersUpdated{&CommonUserPropertiesData::installParametersUpdated,
                                                 "install_parameters_updated"};
  static constexpr Text Platform{&CommonUserPropertiesData::platform, "platform"};
  static constexpr Text AppVersion{&CommonUserPropertiesData::appVersion, "app_version"};
  static constexpr Count DaysAfterInstall{&CommonUserPropertiesData::daysAfterInstall, "days_after_install"};
  static constexpr Count ActiveDaysAfterInstall{&CommonUserPropertiesData::activeDaysAfterInstall,
                                                "active_days_after_install"};
  static constexpr Text IdfaGaid{&CommonUserPropertiesData::idfaGaid, "idfa_gaid"};
  // The only bool that is sent, so it has no alias of its own.
  static constexpr Property<bool> IsLAT{&CommonUserPropertiesData::isLAT, "isLAT"};
  // The Init constants below take the first attribution and the Act constants the latest. They are
  // listed again in two tables in the source file, which must be extended along with them.
  static constexpr Text AdjustAdidInit{&CommonUserPropertiesData::adjustAdidInit, "adjust_adid_init"};
  static constexpr Text AdjustNetworkInit{&CommonUserPropertiesData::adjustNetworkInit, "adjust_network_init"};
  static constexpr Text AdjustAdgroupInit{&CommonUserPropertiesData::adjustAdgroupInit, "adjust_adgroup_init"};
  static constexpr Text AdjustCampaignInit{&CommonUserPropertiesData::adjustCampaignInit, "adjust_campaign_init"};
  static constexpr Text AdjustCreativeInit{&CommonUserPropertiesData::adjustCreativeInit, "adjust_creative_init"};
  static constexpr Text AdjustCostAmountInit{&CommonUserPropertiesData::adjustCostAmountInit, "adjust_costAmount_init"};
  static constexpr Text AdjustAdidAct{&CommonUserPropertiesData::adjustAdidAct, "adjust_adid_act"};
  static constexpr Text AdjustNetworkAct{&CommonUserPropertiesData::adjustNetworkAct, "adjust_network_act"};
  static constexpr Text AdjustAdgroupAct{&CommonUserPropertiesData::adjustAdgroupAct, "adjust_adgroup_act"};
  static constexpr Text AdjustCampaignAct{&CommonUserPropertiesData::adjustCampaignAct, "adjust_campaign_act"};
  static constexpr Text AdjustCreativeAct{&CommonUserPropertiesData::adjustCreativeAct, "adjust_creative_act"};
  static constexpr Text AdjustCostAmountAct{&CommonUserPropertiesData::adjustCostAmountAct, "adjust_costAmount_act"};

  CommonUserPropertiesTracker(UserPropertiesService& userPropertiesService,
                              UserPropertiesStorageHandler& storageHandler,
                              Identity::InstallationTokenProvider& installationTokenProvider,
                              Analytics::AdjustProxy& adjustProxy, bool isLoggingEnabled);

  // The stored record is looked up under this name, so a new name would no longer find the old
  // record.
  std::string_view Name() const override { return "Common"; }
  /// After the storage handler has loaded the stored records.
  void Initialize();
  // The subscription refers to this object, so it must end before the object does, and while the
  // proxy still exists.
  void Dispose() override { _adjustProxy.AttributionChanged.Unsubscribe(this); }

  /// Keeps the value in the record and sends it at once.
  template <typename T>
  void Set(const Property<T>& property, std::type_identity_t<T> value) {
    // T is deduced from the property alone, so a literal can be passed for a text. The value is
    // taken as a copy, which makes it fine to pass the record's own field, as SendStoredProperties
    // does.
    _userPropertiesService.SetUserProperty(property.key, Data.*property.field = std::move(value));
  }
  // Returns a reference into the record, so it shows later changes and is valid only as long as
  // the tracker.
  template <typename T>
  const T& Get(const Property<T>& property) const {
    return Data.*property.field;
  }

 private:
  // For values that may be absent; an absent one is cleared in the record and removed from the
  // service.
  void SetOrRemove(const Property<std::string>& property, const std::optional<std::string>& value);

  void SendStoredProperties();
  // This and the two below rely on the record being loaded, and CountDays also on the cohort day
  // being set.
  void SetFirstSessionProperties();
  void SetEveryLaunchProperties();
  void CountDays();
  std::string DetectDeviceType() const;
  void OnAttributionChanged(const Analytics::Attribution& attribution);

  UserPropertiesService& _userPropertiesService;
  UserPropertiesStorageHandler& _storageHandler;
  Identity::InstallationTokenProvider& _installationTokenProvider;
  Analytics::AdjustProxy& _adjustProxy;
  Logging::Logger _logger;
  // Filled by the proxy's answer to GetAdId and read when an attribution arrives. It is not part
  // of the stored record, so each run asks again.
  std::optional<std::string> _cachedAdId;
};

namespace CommonUserPropertiesTrackerFactory {
// Only constructs the tracker; the caller still has to call Initialize. The result is shared, so
// the services passed in must outlive its last owner.
inline std::shared_ptr<CommonUserPropertiesTracker> Create(
    UserPropertiesService& userPropertiesService, UserPropertiesStorageHandler& storageHandler,
    Identity::InstallationTokenProvider& installationTokenProvider, Analytics::AdjustProxy& adjustProxy,
    bool isLoggingEnabled) {
  return std::make_shared<CommonUserPropertiesTracker>(userPropertiesService, storageHandler, installationTokenProvider,
                                                       adjustProxy, isLoggingEnabled);
}
}  // namespace CommonUserPropertiesTrackerFactory

}  // namespace Quillfen::UserProperties
