/*
 * Copies the session record's values at one moment, so that later changes to the record do not
 * reach the copy, and derives the elapsed time and a log line from them.
 */
#include "analytics/sessions/SessionDataSnapshot.h"

#include "engine/core/Clock.h"
#include "shell/savefile/SessionDataStorage.h"

namespace Quillfen::Sessions {

using namespace Engine;

SessionDataSnapshot::SessionDataSnapshot(const ISessionData& sessionData)
    : SessionNumber(sessionData.SessionNumber()),
      IsCompleted(sessionData.IsCompleted()),
      SessionDuration(sessionData.SessionDuration()),
      StartTimeUtc(sessionData.StartTimeUtc()),
      EndTimeUtc(sessionData.EndTimeUtc()) {}

// Gives 0 without a start time. A completed session from 1000 to 61000 gives 60000; while it is
// active, or without an end time, the present stands in for the end.
std::int64_t SessionDataSnapshot::GetElapsedMilliseconds() const {
  if (StartTimeUtc < 1) return 0;
  return (IsCompleted && EndTimeUtc > 0 ? EndTimeUtc : ToUnixMilliseconds(Clock::UtcNow())) - StartTimeUtc;
}

std::string SessionDataSnapshot::ToString() const {
  return Format("Session {0} - Duration: {1:F2}s, Status: {2}, Started: {3:yyyy-MM-dd HH:mm:ss}", SessionNumber,
                SessionDuration, IsCompleted ? "Completed" : "Active", FromUnixMilliseconds(StartTimeUtc));
}

}  // namespace Quillfen::Sessions
