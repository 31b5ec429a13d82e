/*
 * Translates the session tracker's two events into analytics events for Amplitude. It listens
 * between Initialize and Dispose, and what the tracker raises outside that span goes unreported.
 * The tracker's own Dispose raises the end of the running session, so that end is counted only if
 * this object is still subscribed then.
 */
#include "analytics/sessions/SessionAnalytics.h"

namespace Quillfen::Sessions {

using namespace Analytics;

SessionAnalytics::SessionAnalytics(SessionTracker& sessionTracker, AnalyticsService& analyticsService,
                                   bool isLoggingEnabled)
    : _sessionTracker(sessionTracker),
      _analyticsService(analyticsService),
      _logger(Logging::Logger::GetLogger<SessionAnalytics>(isLoggingEnabled)) {}

void SessionAnalytics::Initialize() {
  _sessionTracker.SessionStarted.Subscribe(this, &SessionAnalytics::OnSessionStarted);
  _sessionTracker.SessionEnded.Subscribe(this, &SessionAnalytics::OnSessionEnded);
}

void SessionAnalytics::Dispose() {
  _logger.LogInfo("SessionAnalytics disposed");
  _sessionTracker.SessionStarted.Unsubscribe(this);
  _sessionTracker.SessionEnded.Unsubscribe(this);
}

void SessionAnalytics::OnSessionStarted(const SessionDataSnapshot& snapshot) {
  // StartSession raises the stored number by one, so a record at 0 gives 1 here. That launch sends
  // both events.
  if (snapshot.SessionNumber == 1) {
    _logger.LogInfo("First time launch detected");
    _analyticsService.TrackEvent(AnalyticsEventData("LAUNCH_FIRST_TIME"), ConsumerType::Amplitude);
  }
  _analyticsService.TrackEvent(AnalyticsEventData("LAUNCH_SESSION_STARTED"), ConsumerType::Amplitude);
}

void SessionAnalytics::OnSessionEnded(const SessionDataSnapshot& snapshot) {
  AnalyticsEventData event("LAUNCH_SESSION_COMPLETED");
  // In seconds, rounded: 92.6 is sent as 93.
  event.AddParameter("session_time", Engine::Math::RoundToInt(snapshot.SessionDuration));
  event.AddParameter("session_number", snapshot.SessionNumber);
  _analyticsService.TrackEvent(std::move(event), ConsumerType::Amplitude);
}

}  // namespace Quillfen::Sessions
