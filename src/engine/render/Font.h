#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Bitmap.h"

namespace Engine {

/// One weight of the game's typeface. Lengths are in ems and do not depend on the size that the text is drawn at, so
/// text breaks at the same places in any window.
class Font {
 public:
  /// A character's white picture, and its top left corner in pixels to the right of and above the character's origin.
  struct GlyphImage {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
  };

  static const Font& Regular();
  static const Font& Bold();
  ~Font();

  float LineHeight() const { return _lineHeight; }
  /// From the top of a line down to its baseline; it puts capitals in the middle of the line.
  float Baseline() const { return _baseline; }
  bool Has(char32_t character) const;
  float Advance(char32_t character) const;
  /// What to add to the first character's advance when the second follows it.
  float Kerning(char32_t first, char32_t second) const;
  GlyphImage Rasterise(char32_t character, int pixelSize) const;

 private:
  struct Faces;

  explicit Font(const char* fileName);

  std::unique_ptr<Faces> _faces;
  float _lineHeight = 0;
  float _baseline = 0;
  mutable std::unordered_map<char32_t, float> _advances;
  mutable std::unordered_map<std::uint64_t, float> _kernings;
};

}  // namespace Engine
