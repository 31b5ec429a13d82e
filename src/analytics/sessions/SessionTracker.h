/*
 * Declares the play-session tracker, its settings and the handle for absences that should count as
 * play. The tracker hears of pauses and lost focus from FlowTracker, works on a session record
 * that it shares with its caller, and sends listeners a snapshot at each start and end. Listeners
 * have to subscribe before Initialize to hear the events it raises, and GetSessionData needs the
 * record that Initialize supplies.
 */
#pragma once

#include <memory>
#include <optional>

#include "analytics/PackageSettings.h"
#include "analytics/sessions/FlowTracker.h"
#include "analytics/sessions/SessionDataSnapshot.h"
#include "engine/core/Event.h"

namespace Quillfen::Sessions {

struct SessionTrackerConfiguration : Analytics::PackageConfiguration {
  void Describe(Engine::Fields& fields);

  std::int64_t MaxInterruptionSeconds() const { return maxInterruptionSeconds; }
  std::int64_t MaxDeltaMs() const { return maxDeltaMs; }

  // A longer interruption ends the session.
  std::int64_t maxInterruptionSeconds = 300;
  // The most that one frame normally adds to the duration, so that a long stall does not pass for
  // play.
  std::int64_t maxDeltaMs = 5000;
};

struct SessionTrackerSettings final : Analytics::PackageSettings<SessionTrackerConfiguration> {};

/// Numbers the play sessions and measures them. Every start begins one, and so does coming back after a long absence.
/// A pause and a lost focus are one and the same interruption.
class SessionTracker final : public Engine::Object,
                             public ApplicationFlow::IPauseSubscription,
                             public ApplicationFlow::IFocusSubscription,
                             public Common::IDisposable {
 public:
  /// Until it is disposed, the session counts on through interruptions and long frames.
  class NaturalInterruption final : public Common::IDisposable {
   public:
    // Going out of scope does not end it; Dispose has to be called, and while the tracker still
    // exists.
    explicit NaturalInterruption(SessionTracker& sessionTracker) : _sessionTracker(sessionTracker) {}
    void Dispose() override { _sessionTracker.CompleteNaturalInterruption(); }

   private:
    SessionTracker& _sessionTracker;
  };

  Engine::Event<const SessionDataSnapshot&> SessionStarted;
  Engine::Event<const SessionDataSnapshot&> SessionEnded;

  SessionTracker(ApplicationFlow::FlowTracker& flowTracker, SessionTrackerConfiguration configuration);

  /// Completes the session that the last run left open, and starts a new one.
  void Initialize(std::shared_ptr<ISessionData> sessionData);
  // Ends a session that is still active, so SessionEnded may be raised once more from here.
  void Dispose() override;

  const Logging::Logger& Logger() const { return _logger; }
  SessionDataSnapshot GetSessionData() const { return SessionDataSnapshot(*_sessionData); }
  // One flag serves all handles, so the first to be disposed ends the natural interruption for the
  // others too.
  NaturalInterruption StartNaturalInterruption();

  Engine::Task<> HandlePauseAsync(bool isPaused) override { return Interrupt(isPaused, Cause::Pause); }
  // Having focus is the opposite of being interrupted, hence the negation.
  Engine::Task<> HandleFocusAsync(bool hasFocus) override { return Interrupt(!hasFocus, Cause::Focus); }

 private:
  enum class Cause { Pause, Focus };

  void CompleteNaturalInterruption() { _isNaturalInterruption = false; }
  bool IsStoredSessionOpen() const;
  bool HasBeenAwayTooLong() const;
  void CompleteUnfinishedSession();
  void StartSession();
  void EndSession();
  Engine::Task<> Interrupt(bool isInterrupted, Cause cause);
  void Resume(Cause cause);
  bool TryRestoreSession();
  Engine::Task<> RunUpdateLoop(Engine::CancellationToken token);
  void Update();

  ApplicationFlow::FlowTracker& _flowTracker;
  Logging::Logger _logger;
  SessionTrackerConfiguration _configuration;
  // Null until Initialize.
  std::shared_ptr<ISessionData> _sessionData;
  std::shared_ptr<Common::IDisposable> _pauseSubscription;
  std::shared_ptr<Common::IDisposable> _focusSubscription;
  Engine::CancellationSource _updateLoopCancellationTokenSource;
  // Unix milliseconds of the moment up to which time has been counted; Update measures its step
  // from here.
  std::int64_t _lastUpdateTimeUtc = 0;
  bool _isNaturalInterruption = false;
  /// Real time.
  std::optional<float> _interruptionStartTime;
  // Does not exclude _isSessionActive: a short interruption leaves the session active.
  bool _isInterrupted = false;
  bool _isSessionActive = false;
};

namespace SessionTrackerFactory {
inline std::shared_ptr<SessionTracker> Create(ApplicationFlow::FlowTracker& flowTracker,
                                              SessionTrackerConfiguration configuration) {
  return std::make_shared<SessionTracker>(flowTracker, configuration);
}
}  // namespace SessionTrackerFactory

}  // namespace Quillfen::Sessions
