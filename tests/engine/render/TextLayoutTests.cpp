#include <gmock/gmock.h>

#include "engine/core/Utf8.h"
#include "engine/render/TextLayout.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TextLayout Laid(std::string_view text, const TextStyle& style, const Rect& box = {0, 0, 1000, 200}) {
  TextLayout layout;
  layout.Build(text, style, box);
  return layout;
}

// A change of baseline starts a new line. The infinite first baseline differs from any real one,
// so the first glyph opens a line before lines.back() is used.
std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> lines;
  float baseline = Math::kInfinity;
  for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
    if (std::exchange(baseline, glyph.origin.y) != glyph.origin.y) lines.emplace_back();
    Utf8::Append(lines.back(), glyph.character);
  }
  return lines;
}

TEST(Utf8, ABadByteCostsOnlyItself) {
  constexpr char32_t kBad = Utf8::kReplacement;
  const struct {
    std::string_view text;
    std::u32string characters;
  } cases[] = {
      {"aé€😀", U"aé€😀"},
      {"\x80z", {kBad, 'z'}},                // a stray continuation
      {"\xE2\x82z", {kBad, kBad, 'z'}},      // cut short by another character
      {"z\xE2\x82", {'z', kBad, kBad}},      // cut short by the end
      {"\xC0\xAF", {kBad, kBad}},            // longer than it need be
      {"\xED\xA0\x80", {kBad, kBad, kBad}},  // half of a surrogate pair
      {"\xFFz", {kBad, 'z'}},
  };
  for (const auto& [text, characters] : cases) {
    std::u32string read;
    // The loop has no step of its own, so Read has to move the offset on even at a bad byte.
    for (std::size_t offset = 0; offset < text.size();) read += Utf8::Read(text, offset);
    EXPECT_EQ(read, characters);
  }
}

TEST(Utf8, StepsBackByWholeCharacters) {
  const std::string_view text = "aé€😀";
  std::vector<std::size_t> starts;
  for (std::size_t offset = text.size(); offset > 0;) starts.push_back(offset = Utf8::StartOfPrevious(text, offset));
  EXPECT_THAT(starts, ElementsAre(6, 3, 1, 0));
  EXPECT_EQ(Utf8::CountCharacters(text), 4u);
  EXPECT_EQ(Utf8::StartOfPrevious("z\x80\x80", 3), 0u);  // stray continuations go with the character before them
}

TEST(TextLayout, WrapsBetweenWordsAndInsideOnlyThoseTooLongForALine) {
  const TextStyle style{.wrap = true};
  const Rect box{0, 0, TextLayout::Measure("nnn nnn", {}, 0).x, 500};
  // The box fits six n and a space. The space after the second word hangs past that width, and a
  // longer word breaks after its sixth n.
  EXPECT_THAT(Lines(Laid("nnn nnn nnn\nn", style, box)), ElementsAre("nnn nnn ", "nnn\n", "n"));
  EXPECT_THAT(Lines(Laid("n nnnnnnnn", style, box)), ElementsAre("n ", "nnnnnn", "nn"));
  // A box without width still takes one character to a line.
  EXPECT_THAT(Lines(Laid("ab", style, {})), ElementsAre("a", "b"));
  EXPECT_EQ(Laid("nnn nnn nnn", {}, box).LineCount(), 1);
}

TEST(TextLayout, AlignsInItsBox) {
  using enum HorizontalAlignment;
  using enum VerticalAlignment;
  const Rect box{10, 20, 400, 300};
  EXPECT_TRUE(
      Approximately(Laid("Go", {.horizontal = Left, .vertical = Bottom}, box).Bounds().Min() / 100, {0.1f, 0.2f}));
  EXPECT_LT(Distance(Laid("Go  ", {.horizontal = Right, .vertical = Top}, box).Bounds().Max(), box.Max()), 0.01f);
  EXPECT_LT(Distance(Laid("Go\non", {}, box).Bounds().Center(), box.Center()), 0.01f);
}

TEST(TextLayout, ShrinksJustEnoughAndRatherThanBreakAWord) {
  const TextStyle style{.size = 100, .wrap = true, .shrinkToFit = true, .minSize = 10};
  const TextLayout shrunk = Laid("Legendary", style, {0, 0, 200, 1000});
  EXPECT_EQ(shrunk.LineCount(), 1);
  // The tolerance accepts 195.9 to 200.1, so the text has to nearly fill the width of 200.
  EXPECT_NEAR(shrunk.Bounds().width, 198, 2.1f);
  EXPECT_EQ(Laid("Legendary", style).FontSize(), 100);
  EXPECT_EQ(Laid("Legendary", style, {0, 0, 5, 5}).FontSize(), 10);
}

TEST(TextLayout, ColorTagsNestAndCanBeSwitchedOff) {
  constexpr std::string_view kText = "a<color=#ff0000>b<color=#0000ff>c</color>d</color>e<color=nope>";
  const TextLayout tagged = Laid(kText, {});
  EXPECT_THAT(Lines(tagged), ElementsAre("abcde<color=nope>"));
  EXPECT_EQ(TextLayout::WithoutTags(kText), "abcde<color=nope>");
  // Indices count characters once known tags are gone: 2 is c in blue, 3 is d, back in the outer
  // red, and 4 is e, without a colour.
  EXPECT_EQ(tagged.Glyphs()[2].color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(tagged.Glyphs()[3].color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(tagged.Glyphs()[4].color);
  EXPECT_THAT(Lines(Laid(kText, {.colorTags = false})), ElementsAre(kText));
}

TEST(TextLayout, StandsInForWhatTheFontLacks) { EXPECT_THAT(Lines(Laid("é\xFF中😀\r!", {})), ElementsAre("é?\?!")); }

TEST(TextLayout, APointAtACaretGivesItsOffsetBack) {
  const TextLayout layout = Laid("aé\nxy\n", {});
  // Offset 2 is left out because it lies inside the two bytes of é. Offset 7 is the caret after
  // the last newline.
  for (const std::size_t offset : {0, 1, 3, 4, 5, 6, 7})
    EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center()), offset);
  EXPECT_GT(Laid("", {}).CaretAt(0).height, 0);
}

}  // namespace
}  // namespace Engine
