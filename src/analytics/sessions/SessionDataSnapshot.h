#pragma once

#include <cstdint>
#include <string>

namespace Quillfen::Sessions {

class ISessionData;

/// A copy of the session record. Times are Unix milliseconds.
struct SessionDataSnapshot {
  explicit SessionDataSnapshot(const ISessionData& sessionData);

  /// By the wall clock, interruptions included.
  std::int64_t GetElapsedMilliseconds() const;
  std::string ToString() const;

  int SessionNumber;
  bool IsCompleted;
  float SessionDuration;
  std::int64_t StartTimeUtc;
  std::int64_t EndTimeUtc;
};

}  // namespace Quillfen::Sessions
