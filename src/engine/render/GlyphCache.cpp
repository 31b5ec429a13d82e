/*
 * Keeps the pictures of characters by font, size and outline, drawing each on its first request,
 * until a frame begins with too many pixels held.
 */
#include "engine/render/GlyphCache.h"

#include "engine/render/Font.h"

namespace Engine {
namespace {

constexpr std::size_t kMostPixels = 16'000'000;
constexpr float kOutlineStepsAPixel = 4;

}  // namespace

GlyphCache::Glyph& GlyphCache::Find(const Font& font, char32_t character, int pixelSize, float outline) {
  // Outlines are rounded to quarter pixels, for the key and the picture alike: 1.3 gives 5 steps,
  // drawn as 1.25.
  const auto outlineSteps = static_cast<std::uint16_t>(Math::RoundToInt(outline * kOutlineStepsAPixel));
  const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<std::uint64_t>(pixelSize) << 16 | outlineSteps;
  const auto [entry, isNew] = _glyphs[&font].try_emplace(key);
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;

  const Font::GlyphImage bare = font.Rasterise(character, pixelSize);
  // The empty entry stays, so a blank is not rasterised again.
  if (bare.bitmap.IsEmpty()) return glyph;
  const float radius = outlineSteps / kOutlineStepsAPixel;
  glyph.image = AtlasImage::Packing(bare.bitmap.Silhouette(radius));
  // The silhouette's margin moves the corner out to the left and up.
  glyph.left = bare.left - Bitmap::SilhouetteMargin(radius);
  glyph.top = bare.top + Bitmap::SilhouetteMargin(radius);
  _pixelCount += static_cast<std::size_t>(glyph.image.width) * glyph.image.height;
  return glyph;
}

void GlyphCache::BeginFrame() {
  if (_pixelCount <= kMostPixels) return;
  _glyphs.clear();
  _pixelCount = 0;
}

}  // namespace Engine
