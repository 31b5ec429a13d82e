/*
 * Builds version 7 UUIDs: the first eight bytes come from the time, the next two from a counter
 * and the rest from random bytes, so with a rising clock they sort by age. Guid gives the bytes,
 * and String writes them as hexadecimal text with hyphens.
 */
#include "shell/identity/Uuid7.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Errors.h"

namespace Quillfen::Identity::Uuid7 {
namespace {

constexpr std::int64_t kPeriodNs = 16'000'000'000;
constexpr std::uint64_t kVersion = 0x7000;
constexpr int kVariant = 0x80;
constexpr int kLastSequence = 0x3fff;

/// Tells apart the identifiers made within one unit of time.
struct Sequence {
  int Next(std::uint64_t stamp) {
    // Starts at 0 for a new stamp and counts up while it repeats. The count stops at 16383, the
    // most that 14 bits hold; from there the random bytes alone tell identifiers apart.
    number = stamp == lastStamp ? std::min(number + 1, kLastSequence) : 0;
    lastStamp = stamp;
    return number;
  }

  std::uint64_t lastStamp = 0;
  int number = 0;
};

/// The first eight bytes: the time, with the version before its last twelve bits.
std::uint64_t StampOf(std::int64_t timeNs) {
  // For a time of 24 seconds, x is 1 and 8 seconds remain, half a period, so y is 0x8000, z is 0
  // and the stamp is 0x0000000180007000.
  const std::int64_t scaledRest = timeNs % kPeriodNs * 65'536;
  const auto x = static_cast<std::uint32_t>(timeNs / kPeriodNs);
  const auto y = static_cast<std::uint16_t>(scaledRest / kPeriodNs);
  const auto z = static_cast<std::uint16_t>(scaledRest % kPeriodNs * 4'096 / kPeriodNs);
  return std::uint64_t{x} << 32 | std::uint64_t{y} << 16 | (kVersion + z);
}

}  // namespace

std::int64_t TimeNs() { return std::chrono::nanoseconds(Engine::Clock::UtcNow().time_since_epoch()).count(); }

Bytes Guid(std::optional<std::int64_t> asOfNs) {
  static Sequence forNow;
  static Sequence forGivenTimes;

  Bytes bytes{};
  // A given time of exactly 0 yields the nil UUID; leaving the time out is a different case and
  // takes the clock.
  if (asOfNs == 0) return bytes;
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw Engine::Error("There is no source of random bytes.");

  const std::uint64_t stamp = StampOf(asOfNs ? *asOfNs : TimeNs());
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(stamp >> (56 - 8 * i));
  const int sequence = (asOfNs ? forGivenTimes : forNow).Next(stamp);
  // Sequence 0x1234 gives the bytes 0x92 and 0x34.
  bytes[8] = static_cast<std::uint8_t>(kVariant | sequence >> 8);
  bytes[9] = static_cast<std::uint8_t>(sequence);
  return bytes;
}

std::string String(std::optional<std::int64_t> asOfNs) {
  const Bytes bytes = Guid(asOfNs);
  std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
  // Goes from the back, so that an insertion does not shift the places still to come.
  for (const int place : {20, 16, 12, 8}) text.insert(place, "-");
  return text;
}

}  // namespace Quillfen::Identity::Uuid7
