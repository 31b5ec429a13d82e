/*
 * Decodes, appends and counts UTF-8. Reading is strict: malformed input gives the replacement
 * character and moves on by one byte, so a scan makes progress whatever it meets. The search for a
 * malformed line relies on that, while counting and stepping back only ask which bytes are
 * continuations.
 */
#include "engine/core/Utf8.h"

#include <algorithm>
#include <bit>

namespace Engine::Utf8 {
namespace {

/// The first character that needs one, two, three and four bytes.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }

}  // namespace

char32_t Read(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  // The leading one bits give the length: 0 for ASCII, 2 to 4 for a longer character, and 1 for a
  // stray continuation byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || offset + length - 1 > text.size()) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (const char byte : text.substr(offset, length - 1)) {
    if (!ContinuesCharacter(byte)) return kReplacement;
    character = character << 6 | (byte & 0x3F);
  }
  // Refuses overlong forms: C0 80 decodes to 0, which is below 0x80, the first character that
  // needs two bytes.
  if (character < kFirstOfLength[length - 1] || !IsCharacter(character)) return kReplacement;
  offset += length - 1;
  return character;
}

void Append(std::string& text, char32_t character) {
  int following = 0;
  while (following < 3 && character >= kFirstOfLength[following + 1]) ++following;
  // With one following byte, 0xFF80 >> 1 is 0x7FC0; the cast keeps the low byte, 0xC0.
  const char32_t lengthMark = following == 0 ? 0 : 0xFF80 >> following;
  text += static_cast<char>(lengthMark | character >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

std::size_t CountCharacters(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, [](char byte) { return !ContinuesCharacter(byte); }));
}

std::size_t StartOfPrevious(std::string_view text, std::size_t offset) {
  while (offset > 0 && ContinuesCharacter(text[--offset])) continue;
  return offset;
}

std::size_t LineOfMalformedByte(std::string_view text) {
  constexpr std::string_view kEncodedReplacement = "\xEF\xBF\xBD";
  std::size_t line = 1;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t begin = at;
    if (text[begin] == '\n') ++line;
    // An encoded replacement character reads the same as an error, so the bytes consumed have to
    // tell them apart.
    if (Read(text, at) == kReplacement && text.substr(begin, at - begin) != kEncodedReplacement) return line;
  }
  return 0;
}

}  // namespace Engine::Utf8
