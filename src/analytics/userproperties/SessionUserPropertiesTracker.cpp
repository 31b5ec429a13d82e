/*
 * Keeps the session number and the seconds played, and passes each change on to the user
 * properties service. The figures start from the stored record in Initialize; later, events, saves
 * and the end of a session bring them up to date. Time is added as differences:
 * _lastSessionDuration marks how much of the running session is already in the total. Initialize
 * has to come before the service's own Initialize, which releases the stored records.
 */
#include "analytics/userproperties/SessionUserPropertiesTracker.h"

namespace Quillfen::UserProperties {

using Sessions::SessionDataSnapshot;

// These names are the keys of the stored JSON, so a renamed field would start from its default on
// the next load.
void SessionUserPropertiesData::Describe(Engine::Fields& fields) {
  fields("session", session);
  fields("timeSpentInGame", timeSpentInGame);
}

SessionUserPropertiesTracker::SessionUserPropertiesTracker(Sessions::SessionTracker& sessionTracker,
                                                           UserPropertiesService& userPropertiesService,
                                                           UserPropertiesStorageHandler& storageHandler,
                                                           Analytics::AnalyticsService& analyticsService,
                                                           bool isLoggingEnabled)
    : _userPropertiesService(userPropertiesService),
      _storageHandler(storageHandler),
      _sessionTracker(sessionTracker),
      _analyticsService(analyticsService),
      _logger(Logging::Logger::GetLogger<SessionUserPropertiesTracker>(isLoggingEnabled)) {}

void SessionUserPropertiesTracker::Initialize() {
  if (const auto json = _storageHandler.GetTrackerData(Name())) {
    FromJson(*json);
    // The value is in the record already; setting it again is what sends it. UpdateSessionCount
    // would not, if the number has stayed the same.
    SetSession(Data.session);
    SetTimeSpentInGame(Data.timeSpentInGame);
  }
  _sessionTracker.SessionEnded.Subscribe(this, &SessionUserPropertiesTracker::OnSessionEnded);
  UpdateSessionCount();
  _lastSessionDuration = _sessionTracker.GetSessionData().SessionDuration;
  _analyticsPreProcessorSubscription = _analyticsService.SubscribeAnalyticsPreProcessor(*this);
  _logger.LogInfo("Initialization completed");
}

void SessionUserPropertiesTracker::Dispose() {
  if (!_analyticsPreProcessorSubscription) return;
  // Counts the time since the last update while the session tracker and the service are still in
  // use.
  UpdateTimeSpent();
  _sessionTracker.SessionEnded.Unsubscribe(this);
  _analyticsPreProcessorSubscription->Dispose();
}

void SessionUserPropertiesTracker::PreProcessEvent(Analytics::AnalyticsEventData&) {
  // Time goes first, while _currentSessionNumber can still differ from the tracker's number. After
  // UpdateSessionCount the two would match, and a new session would be measured from the old one's
  // mark.
  UpdateTimeSpent();
  UpdateSessionCount();
}

void SessionUserPropertiesTracker::SetSession(int session) {
  _userPropertiesService.SetUserProperty("session", Data.session = session);
}

void SessionUserPropertiesTracker::SetTimeSpentInGame(float seconds) {
  _userPropertiesService.SetUserProperty("time_spent_in_game", Data.timeSpentInGame = seconds);
}

void SessionUserPropertiesTracker::UpdateSessionCount() {
  _currentSessionNumber = _sessionTracker.GetSessionData().SessionNumber;
  // Compares with the record, not with the previous _currentSessionNumber, which UpdateTimeSpent
  // may have moved on already.
  if (_currentSessionNumber == Data.session) return;
  _logger.LogInfo("Updating session count from {0} to {1}", Data.session, _currentSessionNumber);
  SetSession(_currentSessionNumber);
}

void SessionUserPropertiesTracker::UpdateTimeSpent() {
  const SessionDataSnapshot snapshot = _sessionTracker.GetSessionData();
  // OnSessionEnded adds the rest of a finished session and sets the mark to 0, so counting it here
  // as well would add its time again.
  if (snapshot.IsCompleted) return;
  // The first call, and the first one in a new session, only set the mark. After that the
  // difference is added: with the mark at 12 and a duration of 30, the total grows by 18 and the
  // mark moves to 30.
  if (!std::exchange(_isFirstTimeUpdate, false) &&
      std::exchange(_currentSessionNumber, snapshot.SessionNumber) == snapshot.SessionNumber) {
    const float played = snapshot.SessionDuration - _lastSessionDuration;
    if (played <= 0) return;
    SetTimeSpentInGame(Data.timeSpentInGame + played);
  }
  _lastSessionDuration = snapshot.SessionDuration;
}

void SessionUserPropertiesTracker::OnSessionEnded(const SessionDataSnapshot& snapshot) {
  _logger.LogInfo("Session ended event received. Session number: {0}, duration: {1} seconds", snapshot.SessionNumber,
                  snapshot.SessionDuration);
  // The mark returns to 0 even if the checks below reject the rest. With the mark at 40, a session
  // that ends at 55 adds 15.
  const float rest = snapshot.SessionDuration - std::exchange(_lastSessionDuration, 0);
  if (snapshot.SessionNumber != _currentSessionNumber || rest <= 0) return;
  _logger.LogInfo("Adding final session time of {0} seconds to total time spent", rest);
  SetTimeSpentInGame(Data.timeSpentInGame + rest);
}

}  // namespace Quillfen::UserProperties
