/*
 * Sends user properties to a set of proxies, and holds them back while there are none. Values set
 * early go into one pooled table per type; Initialize replays these to the proxies and gives the
 * tables back. From then on the absence of _deferredProperties makes each call go straight to the
 * proxies.
 */
#include "analytics/userproperties/UserPropertiesService.h"

#include "framework/pools/CollectionPools.h"

namespace Quillfen::UserProperties {

template <typename T>
using TablePool = Tools::Pools::DictionaryPool<std::string, T>;

// Visits the tables in the order of the tuple, and does nothing once they have been released.
void UserPropertiesService::ForEachTable(auto action) {
  if (_deferredProperties) std::apply([&](auto&... tables) { (action(tables), ...); }, *_deferredProperties);
}

UserPropertiesService::UserPropertiesService(UserPropertiesStorageHandler& storageHandler,
                                             UserPropertiesConfiguration configuration)
    : _storageHandler(storageHandler),
      _logger(Logging::Logger::GetLogger<UserPropertiesService>(configuration.IsLoggingEnabled())) {
  ForEachTable([]<typename T>(Table<T>& table) { table = TablePool<T>::Get(); });
}

void UserPropertiesService::Initialize(const std::vector<IUserPropertiesProxy*>& proxies) {
  if (_isInitialized) {
    _logger.LogWarning("UserPropertiesManager is already initialized");
    return;
  }
  _logger.LogInfo("Initializing UserPropertiesManager");
  _proxies = proxies;
  // A key that was set with two types is sent twice, and the later table comes last: for an int
  // and a string under one key, the string is the last to arrive.
  for (IUserPropertiesProxy* proxy : _proxies) {
    ForEachTable([proxy](const auto& table) {
      for (const auto& [key, value] : table) proxy->SetUserProperty(key, value);
    });
  }
  // Only after the replay, since this empties the tables and switches Set over to the proxies.
  ReleaseTables();
  // Trackers can't read their stored records after this point, so they must have been initialized
  // by now.
  _storageHandler.ReleasePool();
  _isInitialized = true;
  _logger.LogInfo("UserPropertiesManager initialization completed");
}

// Leaves neither tables nor proxies, so values set afterwards go nowhere.
void UserPropertiesService::Dispose() {
  _proxies.clear();
  ReleaseTables();
}

void UserPropertiesService::ReleaseTables() {
  ForEachTable([]<typename T>(Table<T>& table) { TablePool<T>::Release(std::move(table)); });
  // The tables have been moved from; without the reset, Set would go on writing into them.
  _deferredProperties.reset();
}

template <typename T>
void UserPropertiesService::Set(const std::string& key, const T& value) {
  if (_deferredProperties) {
    // The table is picked by the value's type, and a repeated key keeps its latest value.
    std::get<Table<T>>(*_deferredProperties)[key] = value;
  } else {
    for (IUserPropertiesProxy* proxy : _proxies) proxy->SetUserProperty(key, value);
  }
}

void UserPropertiesService::SetUserProperty(const std::string& key, bool value) { Set(key, value); }
void UserPropertiesService::SetUserProperty(const std::string& key, double value) { Set(key, value); }
void UserPropertiesService::SetUserProperty(const std::string& key, float value) { Set(key, value); }
void UserPropertiesService::SetUserProperty(const std::string& key, int value) { Set(key, value); }
void UserPropertiesService::SetUserProperty(const std::string& key, std::int64_t value) { Set(key, value); }
void UserPropertiesService::SetUserProperty(const std::string& key, const std::string& value) { Set(key, value); }

void UserPropertiesService::RemoveUserProperty(const std::string& key) {
  if (_deferredProperties) {
    // The caller gives no type, so the key has to go from all the tables.
    ForEachTable([&key](auto& table) { table.erase(key); });
  } else {
    for (IUserPropertiesProxy* proxy : _proxies) proxy->RemoveUserProperty(key);
  }
}

}  // namespace Quillfen::UserProperties
