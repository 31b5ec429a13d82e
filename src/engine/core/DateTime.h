#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

/// A moment of the wall clock, in UTC.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

constexpr std::int64_t ToUnixMilliseconds(DateTime time) {
  return std::chrono::floor<std::chrono::milliseconds>(time).time_since_epoch().count();
}

/// Counts beyond the years 1 to 9999, such as a damaged file may hold, give the nearest end of that range.
constexpr DateTime FromUnixMilliseconds(std::int64_t milliseconds) {
  constexpr std::int64_t kEarliest = -62'135'596'800'000;
  constexpr std::int64_t kLatest = 253'402'300'799'999;
  return DateTime(std::chrono::milliseconds(milliseconds < kEarliest ? kEarliest
                                            : milliseconds > kLatest ? kLatest
                                                                     : milliseconds));
}

constexpr double SecondsBetween(DateTime from, DateTime to) { return std::chrono::duration<double>(to - from).count(); }

constexpr DateTime AddSeconds(DateTime time, double seconds) {
  return time + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace Engine
