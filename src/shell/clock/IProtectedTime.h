#pragma once

#include <cmath>

#include "engine/async/Task.h"
#include "engine/core/Clock.h"

namespace Quillfen::ProtectedTime {

/// A clock that the player cannot move by changing the device's.
class IProtectedTime : public Engine::Object {
 public:
  virtual Engine::DateTime UtcNow() const = 0;
  /// Whether the time came from the server.
  virtual bool IsProtected() const = 0;
  virtual Engine::Task<> Sync(Engine::CancellationToken cancellationToken = {}) = 0;
  /// Goes back to the device's time.
  virtual void Revoke() = 0;
};

namespace ProtectedTimeExtensions {

/// Positive when the device's clock is ahead.
inline std::chrono::duration<double> GetTimeSkip(const IProtectedTime& time) {
  return Engine::Clock::UtcNow() - time.UtcNow();
}

inline double GetTimeSkipSeconds(const IProtectedTime& time) { return std::abs(GetTimeSkip(time).count()); }

inline bool IsTimeSkipDetected(const IProtectedTime& time) {
  constexpr double kToleratedSeconds = 5;
  return GetTimeSkipSeconds(time) > kToleratedSeconds;
}

}  // namespace ProtectedTimeExtensions
}  // namespace Quillfen::ProtectedTime
