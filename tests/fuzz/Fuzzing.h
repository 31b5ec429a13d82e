#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Fuzzing {

/// Where an input holds several files, this line stands between them.
constexpr std::string_view kSeparator = "\n%%\n";

std::string_view AsText(const std::uint8_t* data, std::size_t size);
/// The pieces of the input between separators: always `count` of them, the missing ones empty and the last one taking
/// the rest.
std::vector<std::string_view> Pieces(std::string_view input, std::size_t count);

/// Reports a fault in the code under test, and ends the run as a crash that the fuzzer keeps.
[[noreturn]] void Fail(std::string_view what);
inline void Check(bool isTrue, std::string_view what) {
  if (!isTrue) Fail(what);
}

}  // namespace Fuzzing
