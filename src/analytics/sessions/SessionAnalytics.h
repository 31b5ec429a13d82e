#pragma once

#include "analytics/pipeline/AnalyticsService.h"
#include "analytics/sessions/SessionTracker.h"

namespace Quillfen::Sessions {

/// Reports the first launch, and the start and end of every session.
class SessionAnalytics final : public Engine::Object, public Common::IDisposable {
 public:
  SessionAnalytics(SessionTracker& sessionTracker, Analytics::AnalyticsService& analyticsService,
                   bool isLoggingEnabled);

  /// Before the session tracker's own, which raises the first events.
  void Initialize();
  void Dispose() override;

 private:
  void OnSessionStarted(const SessionDataSnapshot& snapshot);
  void OnSessionEnded(const SessionDataSnapshot& snapshot);

  SessionTracker& _sessionTracker;
  Analytics::AnalyticsService& _analyticsService;
  Logging::Logger _logger;
};

namespace SessionAnalyticsFactory {
inline std::shared_ptr<SessionAnalytics> Create(SessionTracker& sessionTracker,
                                                Analytics::AnalyticsService& analyticsService, bool isLoggingEnabled) {
  return std::make_shared<SessionAnalytics>(sessionTracker, analyticsService, isLoggingEnabled);
}
}  // namespace SessionAnalyticsFactory

}  // namespace Quillfen::Sessions
