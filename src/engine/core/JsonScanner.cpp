/*
 * Reads JSON escapes and tokens from text that need not be well formed. `ReadEscape` alone decides
 * what counts as an escape; `AppendUnescaped` applies it both to string tokens and to
 * `JsonUnescaped`, which also records where each byte was written. `JsonScanner::Next` steps over
 * the text and leaves strings to `ReadString`, which looks ahead for a colon and puts the name
 * into `_member` for the next token to take.
 */
#include "engine/core/JsonScanner.h"

#include <algorithm>
#include <utility>

#include "engine/core/Utf8.h"

namespace Engine {
namespace {

bool IsSpace(char letter) { return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n'; }

std::optional<char32_t> ReadCodeUnit(std::string_view text, std::size_t at) {
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
  char32_t unit = 0;
  for (const char digit : text.substr(at + 2, 4)) {
    const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                      : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                      : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                     : -1;
    if (value < 0) return std::nullopt;
    unit = unit * 16 + static_cast<char32_t>(value);
  }
  return unit;
}

/// A character and how many bytes spell it.
struct Escape {
  char32_t character = 0;
  std::size_t length = 0;
};

/// The escape at `at`, or nothing when none begins there.
std::optional<Escape> ReadEscape(std::string_view text, std::size_t at) {
  // The two run in parallel: `n` is at index 5 of the first, and the line feed at index 5 of the
  // second.
  constexpr std::string_view kNamed = "\"\\/bfnrt";
  constexpr std::u32string_view kMeanings = U"\"\\/\b\f\n\r\t";
  if (at + 1 >= text.size() || text[at] != '\\') return std::nullopt;
  if (const auto named = kNamed.find(text[at + 1]); named != kNamed.npos) return Escape{kMeanings[named], 2};
  const auto unit = ReadCodeUnit(text, at);
  // A low surrogate with no high one before it is no escape.
  if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF)) return std::nullopt;
  if (*unit < 0xD800 || *unit > 0xDBFF) return Escape{*unit, 6};
  const auto low = ReadCodeUnit(text, at + 6);
  if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
  return Escape{0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00), 12};
}

/// Appends `written` to `text` with its escapes read, and tells `spelled(at, length, count)` of each piece: the `count`
/// bytes appended that the `length` bytes of `written` at `at` spell. Whether there was an escape to read.
template <class Spelled>
bool AppendUnescaped(std::string_view written, std::string& text, const Spelled& spelled) {
  bool hasEscapes = false;
  for (std::size_t at = 0; at < written.size();) {
    const std::size_t before = text.size();
    const std::optional<Escape> escape = ReadEscape(written, at);
    if (escape) {
      Utf8::Append(text, escape->character);
      hasEscapes = true;
    } else {
      // Goes on by one byte, so in `\x` the backslash and then the `x` are copied as they are.
      text += written[at];
    }
    const std::size_t length = escape ? escape->length : 1;
    spelled(at, length, text.size() - before);
    at += length;
  }
  return hasEscapes;
}

}  // namespace

JsonUnescaped::JsonUnescaped(std::string_view written) : _text(written) {}

TextPlace JsonUnescaped::WrittenAt(std::size_t begin, std::size_t end) const {
  // With no escape read yet, places in the text are places in the original.
  if (_origins.empty()) return {begin, end};
  return {_origins[begin].begin, _origins[end - 1].end};
}

std::optional<JsonUnescaped> JsonUnescaped::ReadAgain() const {
  if (_text.find('\\') == std::string::npos) return std::nullopt;
  JsonUnescaped read;
  // Enough for the whole result, as an escape is always longer than the UTF-8 it stands for.
  read._origins.reserve(_text.size());
  const bool hasEscapes =
      AppendUnescaped(_text, read._text, [&](std::size_t at, std::size_t length, std::size_t count) {
        // Going through this object's own origins makes the places refer to the first text however
        // often it is read again. For the three bytes `\\n`, the first reading gives `\` from [0,
        // 2) and `n` from [2, 3); the second gives a line feed from [0, 3).
        read._origins.insert(read._origins.end(), count, WrittenAt(at, at + length));
      });
  return hasEscapes ? std::optional(std::move(read)) : std::nullopt;
}

std::optional<JsonScanner::Token> JsonScanner::Next() {
  while (_at < _text.size()) {
    const char letter = _text[_at];
    if (IsSpace(letter)) {
      ++_at;
      continue;
    }
    // Whatever follows the colon uses up the name, even a character that gives no token: in `"a":
    // 1, "b"` the `1` takes it, so `"b"` is not given as the value of `a`.
    std::optional<std::string> member = std::exchange(_member, std::nullopt);
    if (letter == '"') {
      Token token = ReadString();
      token.member = std::move(member);
      return token;
    }
    const TextPlace place{_at, _at + 1};
    ++_at;
    if (letter == '[' || letter == '{') {
      return Token{.kind = Kind::Open, .place = place, .depth = ++_depth, .member = std::move(member)};
    }
    if (letter == ']' || letter == '}') {
      const Token token{.kind = Kind::Close, .place = place, .depth = _depth};
      // A closing bracket too many leaves the depth at zero instead of wrapping round. The two
      // kinds of bracket are not matched against each other.
      if (_depth > 0) --_depth;
      return token;
    }
  }
  return std::nullopt;
}

JsonScanner::Token JsonScanner::ReadString() {
  const std::size_t begin = _at;
  std::size_t end = begin + 1;
  while (end < _text.size() && _text[end] != '"') end += _text[end] == '\\' ? 2 : 1;
  // A backslash as the last byte makes the loop above step one past the end.
  end = std::min(end, _text.size());
  Token token{.kind = Kind::String, .depth = _depth};
  AppendUnescaped(_text.substr(begin + 1, end - begin - 1), token.value, [](std::size_t, std::size_t, std::size_t) {});
  _at = std::min(end + 1, _text.size());  // Past the closing quote.
  token.place = {begin, _at};

  std::size_t next = _at;
  while (next < _text.size() && IsSpace(_text[next])) ++next;
  if (next < _text.size() && _text[next] == ':') {
    token.isName = true;
    // Copied, since the token keeps the name as its value. The colon is passed here too, or `Next`
    // would take it for the value.
    _member = token.value;
    _at = next + 1;
  }
  return token;
}

}  // namespace Engine
