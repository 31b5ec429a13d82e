#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

/// Version-7 identifiers: 60 bits of time in units of 2^-24 s, a 14-bit sequence within one such unit, and 48 random
/// bits.
namespace Quillfen::Identity::Uuid7 {

using Bytes = std::array<std::uint8_t, 16>;

/// Nanoseconds since 1970.
std::int64_t TimeNs();
/// For the given time, or for now. A time of 0 gives the nil identifier.
Bytes Guid(std::optional<std::int64_t> asOfNs = std::nullopt);
/// In groups of 8, 4, 4, 4 and 12 digits, joined by hyphens.
std::string String(std::optional<std::int64_t> asOfNs = std::nullopt);

}  // namespace Quillfen::Identity::Uuid7
