#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Engine {

class Fields;
class Font;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextStyle {
  float size = 36;  ///< The font's em, in the units of the box.
  bool bold = true;
  HorizontalAlignment horizontal = HorizontalAlignment::Center;
  VerticalAlignment vertical = VerticalAlignment::Middle;
  bool wrap = false;         ///< Breaks lines between words, and inside a word that is wider than the box.
  bool shrinkToFit = false;  ///< Lowers the size, to `minSize` at most, until the text fits the box.
  float minSize = 12;
  bool colorTags = true;    ///< Reads <color=#rrggbb>...</color>. Switch it off for text that comes from outside.
  float lineSpacing = 1;    ///< Times the font's line height.
  float letterSpacing = 0;  ///< In ems.

  void Describe(Fields& fields);
  bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text arranged in a box, with y up. Building draws nothing and reuses the storage of the last build.
class TextLayout {
 public:
  struct Glyph {
    char32_t character = 0;
    std::size_t offset = 0;  ///< Of its first byte in the text.
    Vector2 origin;          ///< The left end of its stretch of baseline.
    float advance = 0;
    std::optional<Color> color;  ///< From a colour tag.
  };

  void Build(std::string_view text, const TextStyle& style, const Rect& box);

  /// The room that the text takes at the style's full size. The width only matters to a style that wraps.
  static Vector2 Measure(std::string_view text, const TextStyle& style, float width);
  /// The text as a reader sees it.
  static std::string WithoutTags(std::string_view text);

  /// Every character, blanks and line feeds included.
  std::span<const Glyph> Glyphs() const { return _glyphs; }
  const Font& GetFont() const { return *_font; }
  /// The size after shrinking.
  float FontSize() const { return _fontSize; }
  int LineCount() const { return static_cast<int>(_lines.size()); }
  /// The room that the lines take, which may be more than the box.
  Rect Bounds() const { return _bounds; }

  /// Where a caret stands before the byte at this offset: a rectangle of no width, one line high.
  Rect CaretAt(std::size_t offset) const;
  /// The offset of the caret position nearest to a point.
  std::size_t OffsetAt(Vector2 point) const;

 private:
  friend class DrawList;

  struct Line {
    std::size_t begin = 0;  ///< Indices into the glyphs.
    std::size_t end = 0;
    float width = 0;  ///< In ems, without trailing blanks.
    Vector2 origin;
  };

  void ReadGlyphs(std::string_view text, const TextStyle& style);
  bool BreakLines(float maxWidth);
  void AddLine(std::size_t begin, std::size_t end);
  bool Fits(float size, const TextStyle& style, const Rect& box);
  float LargestSizeThatFits(const TextStyle& style, const Rect& box);
  Vector2 SizeInEms(const TextStyle& style) const;
  void PlaceLines(const TextStyle& style, const Rect& box);
  Rect CaretOnBaseline(Vector2 point) const;

  const Font* _font = nullptr;
  std::vector<Glyph> _glyphs;
  std::vector<Line> _lines;
  std::size_t _textLength = 0;
  float _fontSize = 0;
  Rect _bounds;
  mutable int _pixelSizeLastDrawn = 0;
};

}  // namespace Engine
