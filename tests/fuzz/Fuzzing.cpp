/*
 * Turns a fuzzer's raw bytes into text views that borrow them, so the bytes must outlive the
 * views, and ends the process with a message when a check fails.
 */
#include "Fuzzing.h"

#include <cstdio>
#include <cstdlib>

namespace Fuzzing {

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

std::vector<std::string_view> Pieces(std::string_view input, std::size_t count) {
  std::vector<std::string_view> pieces;
  // The last slot stays free for the rest; adding to the size, not subtracting from `count`, keeps
  // a zero from wrapping.
  while (pieces.size() + 1 < count) {
    const std::size_t end = input.find(kSeparator);
    if (end == input.npos) break;
    pieces.push_back(input.substr(0, end));
    input.remove_prefix(end + kSeparator.size());
  }
  pieces.push_back(input);
  pieces.resize(count);
  return pieces;
}

void Fail(std::string_view what) {
  std::fprintf(stderr, "FAULT: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace Fuzzing
