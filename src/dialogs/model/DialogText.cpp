/*
 * Measures and tidies UTF-8 text for the dialogs. The functions keep no state and walk the text
 * with one offset, which Utf8::Read moves past each character it decodes.
 */
#include "dialogs/model/DialogText.h"

#include "engine/core/Utf8.h"

namespace Feature::Dialogs::DialogText {
namespace {

constexpr char32_t kLastSingleUnit = 0xFFFF;

bool IsWhiteSpace(char32_t character) {
  constexpr std::u32string_view kOthers = U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  // The range ends at U+200A, so a zero width space, U+200B, counts as visible text.
  return (character >= U'\u2000' && character <= U'\u200A') || kOthers.find(character) != kOthers.npos;
}

}  // namespace

bool IsBlank(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();) {
    if (!IsWhiteSpace(Engine::Utf8::Read(text, offset))) return false;
  }
  return true;
}

std::size_t Length(std::string_view text) {
  std::size_t length = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    // Characters above U+FFFF take a surrogate pair in UTF-16, so "a" adds 1 and an emoji such as
    // U+1F600 adds 2.
    length += Engine::Utf8::Read(text, offset) > kLastSingleUnit ? 2 : 1;
  }
  return length;
}

std::string ToLine(std::string_view text, std::size_t maxCharacters) {
  std::string line;
  std::size_t offset = 0;
  for (std::size_t count = 0; count < maxCharacters && offset < text.size(); ++count) {
    const char32_t character = Engine::Utf8::Read(text, offset);
    // Line breaks, tabs and other control characters below the space become spaces, which keeps
    // the result on one line.
    Engine::Utf8::Append(line, character < U' ' ? U' ' : character);
  }
  // Dots appear only if something visible was cut: with a limit of 2, "abc" gives "ab..." but "ab
  // " gives "ab".
  return IsBlank(text.substr(offset)) ? line : line + "...";
}

}  // namespace Feature::Dialogs::DialogText
