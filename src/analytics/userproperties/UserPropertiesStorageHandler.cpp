/*
 * Reads the trackers' records from one stored text and writes them back as a whole when the game
 * pauses. Loading splits the text into lines and keeps each record as JSON text until its tracker
 * asks for it; saving asks the trackers for fresh JSON and joins the lines again. The loaded texts
 * and the list of trackers are separate: releasing the first does not stop later saves.
 */
#include "analytics/userproperties/UserPropertiesStorageHandler.h"

#include <sstream>

#include "framework/pools/CollectionPools.h"
#include "shell/storage/PersistentStorage.h"

namespace Quillfen::UserProperties {

using Storage::Persistent::API::OperationPriority;
using TablePool = Tools::Pools::DictionaryPool<std::string, std::string>;

UserPropertiesStorageHandler::UserPropertiesStorageHandler(Storage::Persistent::API::PersistentStorage& storage,
                                                           ApplicationFlow::FlowTracker& flowTracker,
                                                           UserPropertiesConfiguration configuration)
    : _storage(storage),
      _flowTracker(flowTracker),
      _logger(Logging::Logger::GetLogger<UserPropertiesStorageHandler>(configuration.IsLoggingEnabled())),
      _trackerData(TablePool::Get()) {}

Engine::Task<> UserPropertiesStorageHandler::Initialize(Trackers trackers) {
  _pauseSubscription = _flowTracker.SubscribePause(ApplicationFlow::ImportanceLevel::High, *this);
  return LoadTrackersAsync(std::move(trackers));
}

// The list is taken by value because the coroutine may outlive the caller's own vector.
Engine::Task<> UserPropertiesStorageHandler::LoadTrackersAsync(Trackers trackers) {
  _trackers.insert(_trackers.end(), trackers.begin(), trackers.end());
  const auto stored = co_await _storage.ReadAsync(StorageKey, OperationPriority::High);
  if (stored.IsCompleted && !stored.Content.empty()) {
    ReadLines(stored.Content);
  } else {
    _logger.LogInfo("No stored tracker data found");
  }
  // Set even if nothing was found, or else the records of a new player would not be stored at a
  // pause.
  _isLoaded = true;
}

void UserPropertiesStorageHandler::ReadLines(const std::string& content) {
  // The table may have been released while the read was under way.
  if (!_trackerData) return;
  std::istringstream lines(content);
  for (std::string line; std::getline(lines, line);) {
    // Only the first colon separates, since the JSON has colons of its own: Session:{"session":3}
    // gives the name "Session" and the text {"session":3}.
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string json = line.substr(colon + 1);
    const auto record = Engine::Json::TryParse(json);
    // Parsing serves only as a test here; the text itself is kept. Lines that are not a JSON
    // object are skipped, and of two lines with the same name the later one counts.
    if (record && record->AsObject()) (*_trackerData)[line.substr(0, colon)] = std::move(json);
  }
}

// Returns a copy, which stays valid after ReleasePool.
std::optional<std::string> UserPropertiesStorageHandler::GetTrackerData(std::string_view trackerName) const {
  if (const std::string* json = _trackerData ? _trackerData->Find(std::string(trackerName)) : nullptr) return *json;
  _logger.LogWarning("No data found for tracker: {0}", trackerName);
  return std::nullopt;
}

void UserPropertiesStorageHandler::ReleasePool() {
  if (_trackerData) TablePool::Release(std::move(*_trackerData));
  // Lets a second call find nothing to release, as when Dispose follows the service's Initialize.
  _trackerData.reset();
}

Engine::Task<> UserPropertiesStorageHandler::HandlePauseAsync(bool isPaused) {
  // Before the load has finished the records are blank, and would wipe out the stored ones.
  return isPaused && _isLoaded ? SaveTrackersAsync(_trackers) : Engine::Task<>();
}

Engine::Task<> UserPropertiesStorageHandler::SaveTrackersAsync(Trackers trackers) {
  std::string content;
  for (AbstractUserPropertiesTracker* tracker : trackers) {
    // Must come before GetJson, or the text would miss what the tracker adds at this moment.
    tracker->OnBeforeJsonProcessing();
    const std::string json = tracker->GetJson();
    if (!json.empty()) content += Engine::Format("{0}:{1}", tracker->Name(), json) + '\n';
  }
  co_await _storage.WriteAsync(StorageKey, std::move(content), OperationPriority::High);
}

void UserPropertiesStorageHandler::Dispose() {
  if (_pauseSubscription) _pauseSubscription->Dispose();
  _trackers.clear();
  ReleasePool();
}

}  // namespace Quillfen::UserProperties
