/*
 * Declares the store for the trackers' records, its settings types and its factory. Initialize
 * starts listening for pauses and loads the text, GetTrackerData hands the records out, and
 * ReleasePool drops them once they have been read. Pauses then lead through HandlePauseAsync to
 * SaveTrackersAsync, until Dispose ends the subscription.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/PackageSettings.h"
#include "analytics/sessions/FlowTracker.h"
#include "analytics/userproperties/UserPropertiesTracker.h"
#include "framework/pools/Dictionary.h"

namespace Quillfen::Storage::Persistent::API {
// Declared only, as this header needs no more than a reference to it.
class PersistentStorage;
}

namespace Quillfen::UserProperties {

struct UserPropertiesConfiguration : Analytics::PackageConfiguration {};
struct UserPropertiesSettings final : Analytics::PackageSettings<UserPropertiesConfiguration> {};

/// Loads the trackers' records at the start and stores them at every pause, a line "name:json" for each.
class UserPropertiesStorageHandler final : public Engine::Object,
                                           public ApplicationFlow::IPauseSubscription,
                                           public Common::IDisposable {
 public:
  using Trackers = std::vector<AbstractUserPropertiesTracker*>;

  // The single entry that holds all the records. With another key the existing ones would no
  // longer be found.
  static constexpr char StorageKey[] = "user_properties_data";

  UserPropertiesStorageHandler(Storage::Persistent::API::PersistentStorage& storage,
                               ApplicationFlow::FlowTracker& flowTracker, UserPropertiesConfiguration configuration);

  Engine::Task<> Initialize(Trackers trackers);
  // Adds to the trackers already known rather than replacing them.
  Engine::Task<> LoadTrackersAsync(Trackers trackers);
  /// The stored record of a tracker, if there is a readable one. It is there from `Initialize` until `ReleasePool`.
  std::optional<std::string> GetTrackerData(std::string_view trackerName) const;
  // Can be called more than once; later calls have no effect.
  void ReleasePool();

  Engine::Task<> HandlePauseAsync(bool isPaused) override;
  // Writes the complete text anew, so a tracker that is not in the list loses its stored line.
  Engine::Task<> SaveTrackersAsync(Trackers trackers);
  void Dispose() override;

 private:
  void ReadLines(const std::string& content);

  Storage::Persistent::API::PersistentStorage& _storage;
  ApplicationFlow::FlowTracker& _flowTracker;
  // Not owned: the trackers have to live until Dispose clears the list, as a pause calls into
  // them.
  Trackers _trackers;
  Logging::Logger _logger;
  std::shared_ptr<Common::IDisposable> _pauseSubscription;
  // Empty after ReleasePool, which GetTrackerData treats in the same way as a missing record.
  std::optional<Tools::Pools::Dictionary<std::string, std::string>> _trackerData;
  // Holds back saving at a pause until a load has run to its end.
  bool _isLoaded = false;
};

namespace UserPropertiesStorageHandlerFactory {
inline std::shared_ptr<UserPropertiesStorageHandler> Create(Storage::Persistent::API::PersistentStorage& storage,
                                                            ApplicationFlow::FlowTracker& flowTracker,
                                                            UserPropertiesConfiguration configuration) {
  return std::make_shared<UserPropertiesStorageHandler>(storage, flowTracker, configuration);
}
}  // namespace UserPropertiesStorageHandlerFactory

}  // namespace Quillfen::UserProperties
