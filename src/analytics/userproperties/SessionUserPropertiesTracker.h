/*
 * Declares a tracker with a small stored record, and a factory that builds it. The typed base
 * turns the record into JSON and back, while this class decides when the values change. Session
 * events, analytics events and the save hook all lead to the same private update methods, which
 * share the mark, the first-update flag and the last session number seen.
 */
#pragma once

#include "analytics/pipeline/AnalyticsService.h"
#include "analytics/sessions/SessionTracker.h"
#include "analytics/userproperties/UserPropertiesService.h"

namespace Quillfen::UserProperties {

struct SessionUserPropertiesData {
  void Describe(Engine::Fields& fields);

  // Stays 0 until a record is read or the session tracker reports another number.
  int session = 0;
  /// Seconds.
  float timeSpentInGame = 0;
};

/// The session's number and the total time played, brought up to date before every event.
class SessionUserPropertiesTracker final : public Engine::Object,
                                           public TypedAbstractUserPropertiesTracker<SessionUserPropertiesData>,
                                           public Analytics::IAnalyticsPreProcessor,
                                           public Common::IDisposable {
 public:
  SessionUserPropertiesTracker(Sessions::SessionTracker& sessionTracker, UserPropertiesService& userPropertiesService,
                               UserPropertiesStorageHandler& storageHandler,
                               Analytics::AnalyticsService& analyticsService, bool isLoggingEnabled);

  // Stands before the colon in the stored line, as in "Session:{...}". It must not contain a colon
  // itself, and a changed name would no longer find the old record.
  std::string_view Name() const override { return "Session"; }
  /// After the storage handler has loaded the stored records.
  void Initialize();
  void Dispose() override;

  // Brings in the time since the last event, so that the stored total does not lag behind.
  void OnBeforeJsonProcessing() override { UpdateTimeSpent(); }
  void PreProcessEvent(Analytics::AnalyticsEventData& eventData) override;

  // Each keeps the value in the record and sends it at once.
  int Session() const { return Data.session; }
  void SetSession(int session);
  float TimeSpentInGame() const { return Data.timeSpentInGame; }
  void SetTimeSpentInGame(float seconds);

 private:
  void UpdateSessionCount();
  void UpdateTimeSpent();
  void OnSessionEnded(const Sessions::SessionDataSnapshot& snapshot);

  // These four are borrowed and have to outlive the tracker; even Dispose still uses them.
  UserPropertiesService& _userPropertiesService;
  UserPropertiesStorageHandler& _storageHandler;
  Sessions::SessionTracker& _sessionTracker;
  Analytics::AnalyticsService& _analyticsService;
  Logging::Logger _logger;
  // Null until Initialize has run, which is how Dispose knows whether there is anything to undo.
  std::shared_ptr<Common::IDisposable> _analyticsPreProcessorSubscription;
  /// How much of the session has been counted already.
  float _lastSessionDuration = 0;
  bool _isFirstTimeUpdate = true;
  // The number last seen, used to notice a change of session. It can run ahead of Data.session,
  // which changes only through SetSession or a loaded record.
  int _currentSessionNumber = 0;
};

namespace SessionUserPropertiesTrackerFactory {
inline std::shared_ptr<SessionUserPropertiesTracker> Create(Sessions::SessionTracker& sessionTracker,
                                                            UserPropertiesService& userPropertiesService,
                                                            UserPropertiesStorageHandler& storageHandler,
                                                            Analytics::AnalyticsService& analyticsService,
                                                            bool isLoggingEnabled) {
  return std::make_shared<SessionUserPropertiesTracker>(sessionTracker, userPropertiesService, storageHandler,
                                                        analyticsService, isLoggingEnabled);
}
}  // namespace SessionUserPropertiesTrackerFactory

}  // namespace Quillfen::UserProperties
