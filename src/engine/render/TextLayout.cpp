/*
 * Breaks text into lines, fits it to a box and finds the place of each glyph and caret. ReadGlyphs
 * measures in ems, so Fits can try one font size after another without reading the text again.
 * PlaceLines then turns the advances into box units in place, so it must come last and run once
 * for each reading. Carets and offsets are worked out from the placed glyphs, and offsets count
 * bytes of the original text, tags included.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/core/Utf8.h"
#include "engine/render/Font.h"

namespace Engine {
namespace {

/// Lets text into a box of exactly its measured size, whatever rounding did on the way.
constexpr float kFitTolerance = 1.0001f;
// Each step halves the range, so the result is within 1/256 of it: about 0.12 for sizes from 10 to
// 40.
constexpr int kFitSteps = 8;
constexpr float kBlanksInATab = 4;

/// Follows the colour tags of a text. Anything that only looks like a tag is ordinary text.
class ColorTags {
 public:
  /// Moves the offset past a tag, if one starts there.
  bool Skip(std::string_view text, std::size_t& offset) {
    constexpr std::string_view kOpening = "<color=";
    constexpr std::string_view kClosing = "</color>";
    // The view is a copy, so the caller's text is untouched. From here on, positions count from
    // the tag's start.
    text.remove_prefix(offset);
    if (text.starts_with(kClosing)) {
      // A closing tag with nothing open is still hidden, but must not take the depth below zero.
      if (_depth > 0) --_depth;
      offset += kClosing.size();
      return true;
    }
    if (!text.starts_with(kOpening)) return false;
    const std::size_t end = text.find('>');
    if (end == text.npos) return false;
    const std::optional<Color> color = Color::Parse(text.substr(kOpening.size(), end - kOpening.size()));
    if (!color) return false;
    // The slots are used in a ring, so nesting deeper than eight reuses the first ones instead of
    // running past the array.
    _colors[_depth++ % _colors.size()] = *color;
    offset += end + 1;
    return true;
  }

  std::optional<Color> Current() const {
    return _depth > 0 ? std::optional(_colors[(_depth - 1) % _colors.size()]) : std::nullopt;
  }

 private:
  std::array<Color, 8> _colors;
  std::size_t _depth = 0;
};

bool IsBlank(char32_t character) { return character == ' ' || character == '\n'; }

/// Control characters, joiners, variation selectors and emoji. A question mark in their place would mislead.
bool IsLeftOut(char32_t character) {
  return character < 0xA0 || (character >= 0x200B && character <= 0x200F) ||
         (character >= 0x2600 && character <= 0x27BF) || (character >= 0xFE00 && character <= 0xFEFF) ||
         character >= 0x1F000;
}

/// What stands for a character in this font; 0 for nothing.
char32_t Shown(char32_t character, const Font& font) {
  if (character == '\t') return ' ';
  // Printable ASCII is passed without asking the font. IsLeftOut therefore sees only control
  // characters and characters that the font lacks.
  if (character == '\n' || (character >= ' ' && (character <= '~' || font.Has(character)))) return character;
  return IsLeftOut(character) ? 0 : '?';
}

/// The share of the spare room that goes before the text: none, half or all.
template <typename Alignment>
float Share(Alignment alignment) {
  // Relies on the alignments being numbered 0, 1 and 2, which gives 0, 0.5 and 1.
  return static_cast<float>(alignment) / 2;
}

}  // namespace

void TextStyle::Describe(Fields& fields) {
  fields("fontSize", size);
  fields("bold", bold);
  fields("horizontal", horizontal);
  fields("vertical", vertical);
  fields("wrap", wrap);
  fields("shrinkToFit", shrinkToFit);
  fields("minFontSize", minSize);
  fields("colorTags", colorTags);
  fields("lineSpacing", lineSpacing);
  fields("letterSpacing", letterSpacing);
}

void TextLayout::Build(std::string_view text, const TextStyle& style, const Rect& box) {
  ReadGlyphs(text, style);
  _fontSize = style.size;
  // Fits comes first in the condition because it also breaks the lines, which is needed even when
  // shrinking is off. Text that does not fit then simply runs over the box.
  if (!Fits(_fontSize, style, box) && style.shrinkToFit) {
    _fontSize = LargestSizeThatFits(style, box);
    // The search leaves the lines as broken for the last size it tried, which may not be the one
    // it chose.
    Fits(_fontSize, style, box);
  }
  PlaceLines(style, box);
}

Vector2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
  // Kept between calls to reuse its storage, so two threads must not measure at once.
  static TextLayout layout;
  layout.ReadGlyphs(text, style);
  // Called only to break the lines; the height of 0 makes its answer meaningless here.
  layout.Fits(style.size, style, {0, 0, width, 0});
  return layout.SizeInEms(style) * style.size;
}

std::string TextLayout::WithoutTags(std::string_view text) {
  std::string plain;
  ColorTags tags;
  for (std::size_t offset = 0; offset < text.size();) {
    // Copying single bytes is enough, as no byte inside a longer UTF-8 character can look like the
    // start of a tag.
    if (!tags.Skip(text, offset)) plain += text[offset++];
  }
  return plain;
}

Rect TextLayout::CaretAt(std::size_t offset) const {
  if (_lines.empty()) return {};
  // Glyphs are in order of offset. An offset inside a tag or on a left-out character goes to the
  // next glyph that is shown.
  const auto next = std::ranges::lower_bound(_glyphs, offset, {}, &Glyph::offset);
  if (next != _glyphs.end()) return CaretOnBaseline(next->origin);
  // The last line is empty when the text is empty or ends in a line break: after "ab\n" the caret
  // belongs at the start of the second line, not behind the break.
  if (_lines.back().begin == _lines.back().end) return CaretOnBaseline(_lines.back().origin);
  return CaretOnBaseline(_glyphs.back().origin + Vector2{_glyphs.back().advance, 0});
}

std::size_t TextLayout::OffsetAt(Vector2 point) const {
  if (_lines.empty()) return 0;
  // Lines run from the top down, so the first whose lower edge is not above the point is the right
  // one. A point above the text gets the first line, and one below it gets the last.
  const auto line = std::find_if(_lines.begin(), _lines.end() - 1,
                                 [&](const Line& candidate) { return point.y >= CaretOnBaseline(candidate.origin).y; });
  for (std::size_t i = line->begin; i < line->end; ++i) {
    if (point.x < _glyphs[i].origin.x + _glyphs[i].advance / 2) return _glyphs[i].offset;
  }
  // Right of an earlier line, the answer is the offset of its last glyph, often the blank it broke
  // at. One further would put the caret on the next line.
  return line == _lines.end() - 1 ? _textLength : _glyphs[line->end - 1].offset;
}

/// Leaves the advances in ems.
void TextLayout::ReadGlyphs(std::string_view text, const TextStyle& style) {
  _font = style.bold ? &Font::Bold() : &Font::Regular();
  _textLength = text.size();
  _glyphs.clear();
  ColorTags tags;
  for (std::size_t offset = 0; offset < text.size();) {
    if (style.colorTags && tags.Skip(text, offset)) continue;
    const std::size_t start = offset;
    const char32_t character = Shown(Utf8::Read(text, offset), *_font);
    if (character == 0) continue;
    if (!_glyphs.empty() && !IsBlank(_glyphs.back().character) && !IsBlank(character)) {
      // Kerning goes into the advance of the glyph before, so widths are plain sums later. A
      // colour tag between two letters does not stop it.
      _glyphs.back().advance += _font->Kerning(_glyphs.back().character, character);
    }
    const float advance = character == '\n' ? 0 : _font->Advance(character) + style.letterSpacing;
    // A tab has already become a blank, so the text itself is asked whether to widen it.
    _glyphs.push_back({character, start, {}, text[start] == '\t' ? advance * kBlanksInATab : advance, tags.Current()});
  }
}

/// False if a word had to be broken.
bool TextLayout::BreakLines(float maxWidth) {
  _lines.clear();
  bool wordsAreWhole = true;
  std::size_t lineBegin = 0;
  std::size_t wordBegin = 0;
  float width = 0;
  float wordWidth = 0;
  for (std::size_t i = 0; i < _glyphs.size(); ++i) {
    const Glyph& glyph = _glyphs[i];
    // Blanks never start a new line; they may hang over the edge. A line takes at least one glyph,
    // however narrow the box, or this loop would not end. It repeats because the part of a word
    // that moves down may still be too wide with this glyph.
    while (!IsBlank(glyph.character) && i > lineBegin && width + glyph.advance > maxWidth) {
      // The word fills the line from its start, so it is cut before this glyph. With glyphs 1 em
      // wide and room for 5, "ab cdefgh" becomes "ab ", "cdefg" and "h".
      if (wordBegin == lineBegin) {
        wordsAreWhole = false;
        wordBegin = i;
        wordWidth = 0;
      }
      AddLine(std::exchange(lineBegin, wordBegin), wordBegin);
      width = wordWidth;
    }
    width += glyph.advance;
    wordWidth += glyph.advance;
    // A line may also break behind a hyphen, as in "well-known", but not behind one that starts a
    // word, as in "-5".
    if (IsBlank(glyph.character) || (glyph.character == '-' && i > wordBegin)) {
      wordBegin = i + 1;
      wordWidth = 0;
    }
    if (glyph.character == '\n') {
      AddLine(std::exchange(lineBegin, i + 1), i + 1);
      width = 0;
    }
  }
  // Runs even without glyphs, so there is at least one line, which SizeInEms and PlaceLines count
  // on.
  AddLine(lineBegin, _glyphs.size());
  return wordsAreWhole;
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
  // Blanks at the end stay in the line, so that carets can stand on them, but do not count in its
  // width; otherwise centred text would sit off the middle.
  std::size_t inkEnd = end;
  while (inkEnd > begin && IsBlank(_glyphs[inkEnd - 1].character)) --inkEnd;
  float width = 0;
  for (std::size_t i = begin; i < inkEnd; ++i) width += _glyphs[i].advance;
  _lines.push_back({begin, end, width, {}});
}

/// Leaves the lines broken for this size.
bool TextLayout::Fits(float size, const TextStyle& style, const Rect& box) {
  const Vector2 room = box.Size() * kFitTolerance;
  // Turns the room into ems: 100 units at size 20 is about 5. Without wrapping, only line breaks
  // in the text end a line.
  const bool wordsAreWhole = BreakLines(style.wrap && size > 0 ? room.x / size : Math::kInfinity);
  const Vector2 needed = SizeInEms(style) * size;
  return wordsAreWhole && needed.x <= room.x && needed.y <= room.y;
}

float TextLayout::LargestSizeThatFits(const TextStyle& style, const Rect& box) {
  // This lower end is never tried, so it is the answer even if the text does not fit at it. Taking
  // the smaller of the two keeps a large minimum from enlarging the text.
  float fitting = std::min(style.minSize, style.size);
  float tooLarge = style.size;
  for (int step = 0; step < kFitSteps; ++step) {
    const float size = (fitting + tooLarge) / 2;
    (Fits(size, style, box) ? fitting : tooLarge) = size;
  }
  return fitting;
}

Vector2 TextLayout::SizeInEms(const TextStyle& style) const {
  // The first line takes its full height and each further one the spaced height: three lines at a
  // spacing of 1.5 need 4 line heights.
  return {std::ranges::max(_lines, {}, &Line::width).width,
          _font->LineHeight() * (1 + style.lineSpacing * static_cast<float>(_lines.size() - 1))};
}

void TextLayout::PlaceLines(const TextStyle& style, const Rect& box) {
  const Vector2 size = SizeInEms(style) * _fontSize;
  // The spare room is negative when the text is too wide, so centred text of 120 in a box of 100
  // starts 10 to the left of it.
  const auto leftFor = [&](float width) { return box.x + (box.width - width) * Share(style.horizontal); };
  const float top = box.Max().y - (box.height - size.y) * Share(style.vertical);
  _bounds = {leftFor(size.x), top - size.y, size.x, size.y};

  float baseline = top - _font->Baseline() * _fontSize;
  for (Line& line : _lines) {
    Vector2 pen = line.origin = {leftFor(line.width * _fontSize), baseline};
    for (Glyph& glyph : std::span(_glyphs).first(line.end).subspan(line.begin)) {
      glyph.origin = pen;
      // From here on the advance is in the box's units, while the line's width stays in ems.
      glyph.advance *= _fontSize;
      pen.x += glyph.advance;
    }
    baseline -= _font->LineHeight() * style.lineSpacing * _fontSize;
  }
}

Rect TextLayout::CaretOnBaseline(Vector2 point) const {
  // The baseline is measured from the top of a line, so what is left of the line height lies below
  // it. The caret has no width and spans the whole line.
  return {point.x, point.y - (_font->LineHeight() - _font->Baseline()) * _fontSize, 0, _font->LineHeight() * _fontSize};
}

}  // namespace Engine
