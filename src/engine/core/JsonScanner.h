#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The bytes [begin, end) of a text.
struct TextPlace {
  std::size_t begin = 0;
  std::size_t end = 0;

  bool operator==(const TextPlace&) const = default;
};

/// A text with its JSON escapes read as the inside of a string reads them, wherever they stand, and for each of its
/// bytes the place in the text as first written that spells it. What only looks like an escape (`\x`, a lone
/// surrogate, a backslash at the end) stays as it is written.
class JsonUnescaped {
 public:
  /// The text as it stands, with no escape read yet.
  explicit JsonUnescaped(std::string_view written);

  const std::string& Text() const { return _text; }
  /// Where the bytes [begin, end) of `Text()`, of which there is at least one, are written.
  TextPlace WrittenAt(std::size_t begin, std::size_t end) const;
  /// The escapes of `Text()` read once more, as JSON written inside a JSON string needs; nothing when it holds none.
  std::optional<JsonUnescaped> ReadAgain() const;

 private:
  JsonUnescaped() = default;

  std::string _text;
  /// One for each byte of the text; none while the text is as written.
  std::vector<TextPlace> _origins;
};

/// Walks a JSON text that need not parse: a file that the parser refuses, a text cut off, a message that quotes JSON.
/// It gives the strings, and the brackets that open and close objects and arrays, in the order that they stand, and
/// passes over everything else. A string that a colon follows is the name of a member; one that the end of the text
/// cuts off runs to the end.
class JsonScanner {
 public:
  enum class Kind { String, Open, Close };

  struct Token {
    Kind kind = Kind::String;
    /// In the text as written, a string's with its quotes.
    TextPlace place;
    /// How many objects and arrays stand open around it. A bracket counts the one that it opens or closes.
    std::size_t depth = 0;
    /// A string's, with its escapes read.
    std::string value;
    /// A string that names a member.
    bool isName = false;
    /// The name of the member whose value it is; nothing unless only a colon comes between that name and it.
    std::optional<std::string> member;
  };

  explicit JsonScanner(std::string_view text) : _text(text) {}

  /// The next string or bracket; nothing at the end of the text.
  std::optional<Token> Next();

 private:
  Token ReadString();

  std::string_view _text;
  std::size_t _at = 0;
  std::size_t _depth = 0;
  /// The name that the last string gave, while a value may still follow it.
  std::optional<std::string> _member;
};

}  // namespace Engine
