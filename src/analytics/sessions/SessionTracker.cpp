/*
 * Keeps the play session's record: its number, start, end and the seconds played. Initialize
 * starts a session and sets a per-frame loop going, in which Update adds the time since the
 * previous frame. Pause and focus calls meet in Interrupt, which stops the counting and, on
 * return, has Resume decide between carrying on and starting anew. StartSession and EndSession
 * change the record, request a save and then raise their event, so listeners see the finished
 * state.
 */
#include "analytics/sessions/SessionTracker.h"

#include "engine/async/Waits.h"
#include "engine/core/Clock.h"
#include "shell/savefile/SessionDataStorage.h"

namespace Quillfen::Sessions {

using namespace Engine;
using ApplicationFlow::ImportanceLevel;

namespace {

std::int64_t NowMs() { return ToUnixMilliseconds(Clock::UtcNow()); }

}  // namespace

void SessionTrackerConfiguration::Describe(Fields& fields) {
  PackageConfiguration::Describe(fields);
  fields("maxInterruptionSeconds", maxInterruptionSeconds);
  fields("maxDeltaMs", maxDeltaMs);
}

SessionTracker::SessionTracker(ApplicationFlow::FlowTracker& flowTracker, SessionTrackerConfiguration configuration)
    : _flowTracker(flowTracker),
      _logger(Logging::Logger::GetLogger<SessionTracker>(configuration.IsLoggingEnabled())),
      _configuration(configuration) {}

void SessionTracker::Initialize(std::shared_ptr<ISessionData> sessionData) {
  _logger.LogInfo("Initializing session tracker");
  _sessionData = std::move(sessionData);
  _isNaturalInterruption = _isInterrupted = _isSessionActive = false;
  _interruptionStartTime.reset();
  _lastUpdateTimeUtc = NowMs();
  _pauseSubscription = _flowTracker.SubscribePause(ImportanceLevel::High, *this);
  _focusSubscription = _flowTracker.SubscribeFocus(ImportanceLevel::High, *this);

  // Before StartSession, which overwrites the record. If session 7 was left open, listeners hear
  // the end of 7 and then the start of 8.
  CompleteUnfinishedSession();
  StartSession();
  RunUpdateLoop(_updateLoopCancellationTokenSource.Token()).Forget();
}

void SessionTracker::Dispose() {
  // The handles go first, so that no interruption is delivered once the session is closed.
  if (_pauseSubscription) _pauseSubscription->Dispose();
  if (_focusSubscription) _focusSubscription->Dispose();
  if (_isSessionActive) EndSession();
  _updateLoopCancellationTokenSource.Cancel();
}

SessionTracker::NaturalInterruption SessionTracker::StartNaturalInterruption() {
  _isNaturalInterruption = true;
  return NaturalInterruption(*this);
}

bool SessionTracker::IsStoredSessionOpen() const {
  return _sessionData->SessionNumber() > 0 && !_sessionData->IsCompleted();
}

// Measures real time since the interruption began, or 0 when none is recorded. The comparison is
// strict: with the limit at 300, exactly 300 seconds still continue the session.
bool SessionTracker::HasBeenAwayTooLong() const {
  const float away = _interruptionStartTime ? Clock::RealTime() - *_interruptionStartTime : 0;
  return away > static_cast<float>(_configuration.MaxInterruptionSeconds());
}

void SessionTracker::CompleteUnfinishedSession() {
  if (!IsStoredSessionOpen()) return;
  _logger.LogInfo("Found incomplete session {0}, marking it as completed", _sessionData->SessionNumber());
  _sessionData->SetIsCompleted(true);
  // StartSession sets the end to 0, so a session that was cut short gets the time of this launch
  // as its end.
  if (_sessionData->EndTimeUtc() <= 0) _sessionData->SetEndTimeUtc(NowMs());
  _sessionData->RequestSave();
  SessionEnded.Raise(GetSessionData());
}

void SessionTracker::StartSession() {
  if (_isSessionActive) return _logger.LogWarning("Attempted to start a session when one is already active");
  _logger.LogInfo("Starting new session");
  // Counting begins here, so that Update does not add time from before the session.
  _lastUpdateTimeUtc = NowMs();
  _sessionData->SetSessionNumber(Math::TruncateToInt(_sessionData->SessionNumber() + 1.0));
  _sessionData->SetIsCompleted(false);
  _sessionData->SetSessionDuration(0);
  _sessionData->SetStartTimeUtc(_lastUpdateTimeUtc);
  _sessionData->SetEndTimeUtc(0);
  _isSessionActive = true;

  _sessionData->RequestSave();
  _logger.LogInfo("Session {0} started", _sessionData->SessionNumber());
  SessionStarted.Raise(GetSessionData());
}

void SessionTracker::EndSession() {
  if (!_isSessionActive) return _logger.LogWarning("Attempted to end a session when none is active");
  _logger.LogInfo("Ending session {0}", _sessionData->SessionNumber());
  _isSessionActive = false;
  _sessionData->SetIsCompleted(true);
  _sessionData->SetEndTimeUtc(NowMs());
  _sessionData->RequestSave();
  SessionEnded.Raise(GetSessionData());
}

Task<> SessionTracker::Interrupt(bool isInterrupted, Cause cause) {
  // Pause and focus share one flag, and only a change of it counts: losing focus and then pausing
  // interrupts once, and the first of the two to come back resumes.
  if (std::exchange(_isInterrupted, isInterrupted) == isInterrupted) return {};
  if (!isInterrupted) {
    Resume(cause);
  } else if (_isSessionActive) {
    _logger.LogInfo("{0}, session timer paused",
                    cause == Cause::Focus ? "Application lost focus" : "Application paused");
    _interruptionStartTime = Clock::RealTime();
    // Keeps the duration counted so far, for which Update requests no save.
    _sessionData->RequestSave();
  }
  return {};
}

// With a limit of 300 seconds, an absence of 400 starts a new session and one of 200 carries on.
// If Update has already ended the session, its record is completed, so nothing is restored and a
// new one starts.
void SessionTracker::Resume(Cause cause) {
  if (_isSessionActive && HasBeenAwayTooLong()) {
    _logger.LogInfo("{0} duration exceeded maximum allowed time ({1} seconds), ending session and starting a new one",
                    cause, _configuration.MaxInterruptionSeconds());
    EndSession();
    StartSession();
  } else if (_isSessionActive) {
    _logger.LogInfo("Application resumed with active session");
  } else if (!TryRestoreSession()) {
    _logger.LogInfo("Application resumed, starting a new session");
    StartSession();
  }
  // Cleared last, because the checks above still need it. Moving the update time to now keeps the
  // absence out of the next step.
  _interruptionStartTime.reset();
  _lastUpdateTimeUtc = NowMs();
}

bool SessionTracker::TryRestoreSession() {
  if (HasBeenAwayTooLong() || !IsStoredSessionOpen()) return false;
  _logger.LogInfo("Restoring session {0} after pause", _sessionData->SessionNumber());
  _isSessionActive = true;
  if (_sessionData->StartTimeUtc() <= 0) {
    _logger.LogWarning("Invalid start timestamp for session {0}, setting to current time",
                       _sessionData->SessionNumber());
    _sessionData->SetStartTimeUtc(NowMs());
    _sessionData->RequestSave();
  }
  return true;
}

// Has no exit of its own; Dispose stops it by cancelling the token.
Task<> SessionTracker::RunUpdateLoop(CancellationToken token) {
  for (;;) {
    if (_isSessionActive) Update();
    co_await NextFrame(token);
  }
}

void SessionTracker::Update() {
  if (!_isInterrupted || _isNaturalInterruption) {
    const std::int64_t now = NowMs();
    // A clock set back gives a negative difference, which counts as 0. From 10000 to 18000 is 8000
    // ms, which the default limit cuts to 5000, adding 5 seconds; a natural interruption adds all
    // 8.
    std::int64_t step = std::max<std::int64_t>(0, now - std::exchange(_lastUpdateTimeUtc, now));
    if (!_isNaturalInterruption) step = std::min(step, _configuration.MaxDeltaMs());
    _sessionData->SetSessionDuration(_sessionData->SessionDuration() + static_cast<float>(step) / 1000);
  } else if (HasBeenAwayTooLong()) {
    // Reached when frames still run during an interruption: the session ends here, without waiting
    // for the return.
    _logger.LogInfo("Interruption exceeded maximum allowed time, ending session");
    EndSession();
  }
}

}  // namespace Quillfen::Sessions
