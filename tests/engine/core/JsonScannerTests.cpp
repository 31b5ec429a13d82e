#include <gmock/gmock.h>

#include "engine/core/JsonScanner.h"

namespace Engine {
namespace {

/// What the scanner gives, one word a token: a bracket and its depth; a string as it is written at its place, with
/// its value when that is not what stands between its quotes, a colon when it names a member, and the member that it
/// is the value of.
std::string Scan(std::string_view text) {
  std::string words;
  JsonScanner scanner(text);
  while (const auto token = scanner.Next()) {
    if (!words.empty()) words += ' ';
    const std::string_view written = text.substr(token->place.begin, token->place.end - token->place.begin);
    words += written;
    if (token->kind == JsonScanner::Kind::String) {
      const bool isClosed = written.size() > 1 && written.ends_with('"');
      if (written.substr(1, written.size() - (isClosed ? 2 : 1)) != token->value) words += "=" + token->value;
      if (token->isName) words += ':';
    } else {
      words += std::to_string(token->depth);
    }
    if (token->member) words += "<" + *token->member;
  }
  return words;
}

TEST(JsonScanner, GivesStringsNamesAndDepthsOfAnyText) {
  const struct {
    std::string_view text;
    std::string_view tokens;
  } cases[] = {
      // Escapes are read; what only looks like one stays as it is written.
      {R"(["a\"b", "\u00e9\ud83d\ude00", "\x \ud83d"])", R"([1 "a\"b"=a"b "\u00e9\ud83d\ude00"=é😀 "\x \ud83d" ]1)"},
      // A name gives its value the member, and only that value: not the items of a list, nor what a comma follows.
      {R"({"base": "A", "n": ["B", {"base": 1}], "m": 2, "C", "d" : {"e": "F"}})",
       R"({1 "base": "A"<base "n": [2<n "B" {3 "base": }3 ]2 "m": "C" "d": {2<d "e": "F"<e }2 }1)"},
      // A name is read as a parser reads it.
      {R"({"b\u0061se": "A"})", R"({1 "b\u0061se"=base: "A"<base }1)"},
      // Closed more than it was opened, and with nonsense between: the depth never goes below nothing.
      {R"(]] x, "a" "b": {} 7 [)", R"(]0 ]0 "a" "b": {1<b }1 [1)"},
      // Cut off inside a string, also just after the backslash of an escape.
      {R"({"a": ["bc)", R"({1 "a": [2<a "bc)"},
      {R"({"a": "b\)", R"({1 "a": "b\<a)"},
  };
  for (const auto& [text, tokens] : cases) EXPECT_EQ(Scan(text), tokens) << text;
}

TEST(JsonUnescaped, ReadsEveryEscapeAgainAndKnowsWhereEachByteIsWritten) {
  // JSON inside a JSON string, inside plain text: each reading takes one layer of escapes.
  const JsonUnescaped written(R"(<p>"x\\u0041\u00e9"</p>)");

  const auto once = written.ReadAgain();
  ASSERT_TRUE(once);
  EXPECT_EQ(once->Text(), R"(<p>"x\u0041é"</p>)");
  EXPECT_EQ(once->WrittenAt(5, 6), (TextPlace{5, 7}));      // The backslash that "\\" spells.
  EXPECT_EQ(once->WrittenAt(11, 13), (TextPlace{12, 18}));  // "é", two bytes of one escape.

  const auto twice = once->ReadAgain();
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice->Text(), R"(<p>"xAé"</p>)");
  EXPECT_EQ(twice->WrittenAt(4, 6), (TextPlace{4, 12}));
  EXPECT_FALSE(twice->ReadAgain());
  EXPECT_FALSE(JsonUnescaped(R"(\x \ud800 \)").ReadAgain());
}

}  // namespace
}  // namespace Engine
