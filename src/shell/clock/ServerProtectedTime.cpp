/*
 * Tells the time by adding the steady clock's progress to a sync point, which pairs a UTC time
 * with a steady reading. The constructor and `Revoke` take the UTC time from the device, `Sync`
 * from the server. Until a sync succeeds, the time is thus the device's and unprotected.
 */
#include "shell/clock/ServerProtectedTime.h"

#include <sstream>

#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/net/Http.h"

namespace Quillfen::ProtectedTime {

using namespace Engine;

namespace {

constexpr int kMostAttempts = 4;
constexpr std::int64_t kLongestRoundTripMs = 5000;
constexpr std::int64_t kLatestSeconds = 253'402'300'799;  // The end of the year 9999.

std::int64_t GetSteadyNowMs() { return static_cast<std::int64_t>(Clock::RealTime() * 1000); }
std::int64_t GetSystemUtcNowMs() { return ToUnixMilliseconds(Clock::UtcNow()); }

/// Blanks may stand round the number.
std::optional<std::int64_t> ParseUnixSeconds(const std::string& reply) {
  std::istringstream text(reply);
  std::int64_t seconds = 0;
  char surplus = 0;
  // Reading `surplus` skips blanks, so "12 " passes while "12x" and "12.5" are refused. The upper
  // bound also keeps the later multiplication by 1000 within 64 bits.
  if (!(text >> seconds) || text >> surplus || seconds < 1 || seconds > kLatestSeconds) return std::nullopt;
  return seconds;
}

}  // namespace

ServerProtectedTime::ServerProtectedTime(std::string serverUrl) : _serverUrl(std::move(serverUrl)) { Revoke(); }

DateTime ServerProtectedTime::UtcNow() const {
  // With a sync point of UTC 1,000,000 at steady 4,000, a steady reading of 4,250 gives 1,000,250.
  return FromUnixMilliseconds(GetSteadyNowMs() + _syncPoint.UtcTimeMs - _syncPoint.SteadyTimeMs);
}

void ServerProtectedTime::Revoke() { _syncPoint = {GetSystemUtcNowMs(), GetSteadyNowMs(), false}; }

Task<> ServerProtectedTime::Sync(CancellationToken cancellationToken) {
  // A second caller sends no request of its own but waits for the running one. It returns normally
  // even if that one failed, so success shows only in `IsProtected`.
  if (_requesting) {
    while (_requesting) co_await NextFrame(cancellationToken);
    co_return;
  }

  _requesting = true;
  try {
    co_await AskServer(cancellationToken);
  } catch (const std::exception&) {
    // Without this reset, later callers would wait for a request that is no longer running.
    _requesting = false;
    throw;
  }
  _requesting = false;
}

Task<> ServerProtectedTime::AskServer(CancellationToken cancellationToken) {
  for (int attempt = 0; attempt < kMostAttempts && !cancellationToken.IsCancellationRequested(); ++attempt) {
    const std::int64_t start = GetSteadyNowMs();
    const HttpResponse response = co_await SendHttpRequest({_serverUrl}, cancellationToken);
    if (!response.IsSuccess()) {
      _logger.LogError("Server request error: [{0}] {1}", response.status, response.error);
      // A failed request is not repeated, and the earlier sync point stays in force.
      co_return;
    }

    const std::int64_t roundTrip = GetSteadyNowMs() - start;
    // Only slow replies are asked for again, up to four requests in all. The longer the trip, the
    // less certain the moment at which the server read its clock.
    if (roundTrip > kLongestRoundTripMs) continue;
    if (const auto seconds = ParseUnixSeconds(response.body)) {
      // The server's time is taken to belong to the middle of the trip: a start at 10,000 and a
      // trip of 300 pair it with steady 10,150.
      _syncPoint = {*seconds * 1000, start + roundTrip / 2, true};
      _logger.LogInfo("Server time sync point has been set up.");
    }
    co_return;
  }
}

void ProtectedTimeContextProcessorScriptable::Describe(Fields& fields) { fields("_timeServerUrl", _timeServerUrl); }

void ProtectedTimeContextProcessorScriptable::ComposeDeferredSystems(LocatorContext::ServiceLocatorContext& context) {
  context.Set<IProtectedTime>(std::make_shared<ServerProtectedTime>(_timeServerUrl));
}

}  // namespace Quillfen::ProtectedTime
