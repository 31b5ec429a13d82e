// Text with colour tags, as a label lays it out. The first byte of the input switches the style's options, the second
// sets the width of the box; the rest is the text.

#include <cmath>

#include "Fuzzing.h"
#include "engine/render/TextLayout.h"

namespace {

using namespace Engine;

bool IsFinite(const Rect& rect) {
  return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) && std::isfinite(rect.height);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint8_t switches = data[0];
  const std::string_view text = Fuzzing::AsText(data + 2, size - 2);
  // The options share bits, so one byte sets several at once: 149 gives size 28, bold, wrap and
  // colour tags, the horizontal value 18 % 3 = 0 and the vertical value 4 % 3 = 1.
  const TextStyle style{.size = 8.0f + switches % 4 * 20,
                        .bold = (switches & 4) != 0,
                        .horizontal = static_cast<HorizontalAlignment>(switches / 8 % 3),
                        .vertical = static_cast<VerticalAlignment>(switches / 32 % 3),
                        .wrap = (switches & 16) != 0,
                        .shrinkToFit = (switches & 64) != 0,
                        .colorTags = (switches & 128) != 0};
  // The width runs from 0 to 1020 and the height from 0 to 510, so a zero byte tries an empty box.
  const Rect box{-100, -50, 4.0f * data[1], 2.0f * data[1]};

  // One layout serves all inputs, so Build must drop the glyphs of the text before: an offset left
  // from a longer text would fail the check below.
  static TextLayout layout;
  layout.Build(text, style, box);
  Fuzzing::Check(IsFinite(layout.Bounds()) && std::isfinite(layout.FontSize()), "The text has no place.");
  std::size_t last = 0;
  for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
    // Equal offsets may follow each other, but none may step back.
    Fuzzing::Check(glyph.offset < text.size() && glyph.offset >= last, "A character is out of its place in the text.");
    Fuzzing::Check(std::isfinite(glyph.origin.x) && std::isfinite(glyph.origin.y) && std::isfinite(glyph.advance),
                   "A character has no place.");
    last = glyph.offset;
  }
  // The end itself counts as a caret position, and offsets inside a tag or a multi-byte character
  // are tried as well.
  for (std::size_t offset = 0; offset <= text.size(); ++offset) {
    const Rect caret = layout.CaretAt(offset);
    Fuzzing::Check(IsFinite(caret), "The caret has no place.");
    Fuzzing::Check(layout.OffsetAt(caret.Center()) <= text.size(), "A point is past the end of the text.");
  }
  // This point lies left of the box and past its far edge in y, even at the full height of 510.
  Fuzzing::Check(layout.OffsetAt({box.x - 1000, box.y + 1000}) <= text.size(), "A point is past the end of the text.");
  Fuzzing::Check(TextLayout::WithoutTags(text).size() <= text.size(), "The plain text is longer than the tagged one.");
  const Vector2 room = TextLayout::Measure(text, style, box.width);
  Fuzzing::Check(std::isfinite(room.x) && std::isfinite(room.y), "The text takes no room.");
  return 0;
}
