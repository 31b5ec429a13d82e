#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/Atlas.h"

namespace Engine {

class Font;

/// The pictures of characters, made when first drawn at a size.
class GlyphCache {
 public:
  struct Glyph {
    AtlasImage image;  ///< Of no size for a blank.
    int left = 0;      ///< The top left corner, in pixels to the right of and above the character's origin.
    int top = 0;
  };

  /// With an outline, in pixels, this is the character's shape grown by that much. Valid until the next frame begins.
  Glyph& Find(const Font& font, char32_t character, int pixelSize, float outline);
  /// Starts afresh once resizing the window has left too many sizes behind.
  void BeginFrame();

 private:
  std::unordered_map<const Font*, std::unordered_map<std::uint64_t, Glyph>> _glyphs;
  std::size_t _pixelCount = 0;
};

}  // namespace Engine
