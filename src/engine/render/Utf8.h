#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Utf8 {

constexpr char32_t kReplacement = 0xFFFD;

/// Reads the character at `offset`, which must lie inside the text, and moves the offset past it. A byte that does not
/// begin a well-formed character reads as `kReplacement`, and costs only itself.
char32_t Read(std::string_view text, std::size_t& offset);

void Append(std::string& text, char32_t character);

}  // namespace Engine::Utf8
