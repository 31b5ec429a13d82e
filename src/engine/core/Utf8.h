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

/// Whether the byte carries on a character that an earlier byte began.
constexpr bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// The bytes that begin a character: as many as there are characters in well-formed text.
std::size_t CountCharacters(std::string_view text);

/// Where the character that ends at `offset` begins; 0 when there is none before it.
std::size_t StartOfPrevious(std::string_view text, std::size_t offset);

/// The line, counted from 1, of the first byte that is not well-formed UTF-8; 0 when the whole text is. An encoded
/// replacement character is well-formed.
std::size_t LineOfMalformedByte(std::string_view text);

}  // namespace Engine::Utf8
