#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "analytics/userproperties/UserPropertiesStorageHandler.h"

namespace Quillfen::UserProperties {

/// The way to one outside service's description of the player.
class IUserPropertiesProxy {
 public:
  virtual ~IUserPropertiesProxy() = default;
  virtual void SetUserProperty(const std::string& key, bool value) = 0;
  virtual void SetUserProperty(const std::string& key, double value) = 0;
  virtual void SetUserProperty(const std::string& key, float value) = 0;
  virtual void SetUserProperty(const std::string& key, int value) = 0;
  virtual void SetUserProperty(const std::string& key, std::int64_t value) = 0;
  virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
  virtual void RemoveUserProperty(const std::string& key) = 0;
};

/// The one place where user properties are set. Until it has its proxies it keeps the latest value of each key and
/// type.
class UserPropertiesService final : public Common::IDisposable {
 public:
  UserPropertiesService(UserPropertiesStorageHandler& storageHandler, UserPropertiesConfiguration configuration);

  /// The proxies are not owned. They get everything that has been set so far.
  void Initialize(const std::vector<IUserPropertiesProxy*>& proxies);
  void Dispose() override;

  void SetUserProperty(const std::string& key, bool value);
  void SetUserProperty(const std::string& key, double value);
  void SetUserProperty(const std::string& key, float value);
  void SetUserProperty(const std::string& key, int value);
  void SetUserProperty(const std::string& key, std::int64_t value);
  void SetUserProperty(const std::string& key, const std::string& value);
  /// Without this a literal would be taken for a flag.
  void SetUserProperty(const std::string& key, const char* value) { SetUserProperty(key, std::string(value)); }
  void RemoveUserProperty(const std::string& key);

 private:
  template <typename T>
  using Table = Tools::Pools::Dictionary<std::string, T>;
  /// In the order of the replay.
  using Tables =
      std::tuple<Table<bool>, Table<double>, Table<float>, Table<int>, Table<std::int64_t>, Table<std::string>>;

  template <typename T>
  void Set(const std::string& key, const T& value);
  void ForEachTable(auto action);
  void ReleaseTables();

  std::vector<IUserPropertiesProxy*> _proxies;
  UserPropertiesStorageHandler& _storageHandler;
  Logging::Logger _logger;
  std::optional<Tables> _deferredProperties{std::in_place};
  bool _isInitialized = false;
};

namespace UserPropertiesServiceFactory {
inline std::shared_ptr<UserPropertiesService> Create(UserPropertiesStorageHandler& storageHandler,
                                                     UserPropertiesConfiguration configuration) {
  return std::make_shared<UserPropertiesService>(storageHandler, configuration);
}
}  // namespace UserPropertiesServiceFactory

}  // namespace Quillfen::UserProperties
