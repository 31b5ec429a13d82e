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
    T CommonUserPropertiesData::*field;
    const char* key;
  };

  CommonUserPropertiesTracker(UserPropertiesService& userPropertiesService,
                              UserPropertiesStorageHandler& storageHandler,
                              Identity::InstallationTokenProvider& installationTokenProvider,
                              Analytics::AdjustProxy& adjustProxy, bool isLoggingEnabled);

  std::string_view Name() const override { return "Common"; }
  /// After the storage handler has loaded the stored records.
  void Initialize();
  void Dispose() override { _adjustProxy.AttributionChanged.Unsubscribe(this); }

 private:
  template <typename T>
  void Set(const Property<T>& property, std::type_identity_t<T> value);
  void SetOrRemove(const Property<std::string>& property, const std::optional<std::string>& value);

  void SendStoredProperties();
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
  std::optional<std::string> _cachedAdId;
};

namespace CommonUserPropertiesTrackerFactory {
inline std::shared_ptr<CommonUserPropertiesTracker> Create(
    UserPropertiesService& userPropertiesService, UserPropertiesStorageHandler& storageHandler,
    Identity::InstallationTokenProvider& installationTokenProvider, Analytics::AdjustProxy& adjustProxy,
    bool isLoggingEnabled) {
  return std::make_shared<CommonUserPropertiesTracker>(userPropertiesService, storageHandler, installationTokenProvider,
                                                       adjustProxy, isLoggingEnabled);
}
}  // namespace CommonUserPropertiesTrackerFactory

}  // namespace Quillfen::UserProperties
