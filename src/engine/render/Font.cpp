/*
 * Measures and draws characters through SDL_ttf with two copies of one typeface: an unhinted one
 * of fixed size, whose measurements are divided down to ems, and a lightly hinted one that is
 * resized for each picture as needed. Advances and kernings are measured on first request and then
 * kept. The const methods change these maps and the drawing face without a lock, so calls on one
 * font must not overlap between threads.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Utf8.h"
#include "engine/render/Sdl.h"

namespace Engine {
namespace {

/// Where the distributions that package the typeface put it.
constexpr const char* kFolders[] = {"/usr/share/fonts/truetype/play", "/usr/share/fonts/play", "/usr/share/fonts/TTF"};
/// Large enough that rounding to whole pixels does not show in the measurements.
constexpr float kMeasuringSize = 1000;

using Face = std::unique_ptr<TTF_Font, Sdl::Deleter<TTF_CloseFont>>;

struct Library {
  Library() { TTF_Init(); }
  ~Library() { TTF_Quit(); }
};

struct Metrics {
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

Face Open(const char* fileName, int hinting) {
  for (const std::filesystem::path folder : kFolders) {
    Face face(TTF_OpenFont((folder / fileName).c_str(), static_cast<int>(kMeasuringSize)));
    if (!face) continue;
    TTF_SetFontHinting(face.get(), hinting);
    return face;
  }
  throw IoError(fmt::format("The font {} was not found. Install the package fonts-play.", fileName));
}

// The zeros remain if the library has no metrics for the character.
Metrics MetricsOf(TTF_Font* face, char32_t character) {
  Metrics metrics;
  TTF_GlyphMetrics32(face, character, &metrics.left, &metrics.right, &metrics.bottom, &metrics.top, &metrics.advance);
  return metrics;
}

/// Between blanks, so that ink reaching beyond the advances does not count.
int ShapedWidth(TTF_Font* face, std::initializer_list<char32_t> characters) {
  std::string text = " ";
  for (const char32_t character : characters) Utf8::Append(text, character);
  text += ' ';
  int width = 0;
  TTF_SizeUTF8(face, text.c_str(), &width, nullptr);
  return width;
}

/// Cuts the picture down to its ink and one clear pixel all round, which gives filtering a soft edge.
Font::GlyphImage Trimmed(const Bitmap& line, int originX, int baseline) {
  // The bounds start inside out, so the first pixel with ink sets them all, and a `right` still at
  // -1 means there was none.
  int left = line.width, right = -1, top = line.height, bottom = -1;
  for (int y = 0; y < line.height; ++y) {
    for (int x = 0; x < line.width; ++x) {
      if (line.At(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return {};
  // Ink in columns 4 to 9 is 6 wide and gets a bitmap of 9 - 4 + 3 = 8, copied in from column 1.
  Bitmap ink(right - left + 3, bottom - top + 3);
  for (int y = top; y <= bottom; ++y) std::copy_n(&line.At(left, y), right - left + 1, &ink.At(1, y - top + 1));
  // Both offsets count the clear pixel: with the baseline at row 40 and the first ink in row 10,
  // the top is 31.
  return {std::move(ink), left - 1 - originX, baseline - top + 1};
}

}  // namespace

// Members are destroyed from the last up, so `library` must stay first: the faces have to be
// closed before `TTF_Quit`.
struct Font::Faces {
  Library library;
  Face measuring;
  Face drawing;
  int drawingSize = 0;
};

Font::Font(const char* fileName) : _faces(std::make_unique<Faces>()) {
  _faces->measuring = Open(fileName, TTF_HINTING_NONE);
  _faces->drawing = Open(fileName, TTF_HINTING_LIGHT);
  _lineHeight = TTF_FontLineSkip(_faces->measuring.get()) / kMeasuringSize;
  // Equal space above and below a capital H: a line of 1.2 and capitals of 0.7 give (1.2 + 0.7) /
  // 2 = 0.95, which leaves 0.25 on either side.
  _baseline = (_lineHeight + MetricsOf(_faces->measuring.get(), 'H').top / kMeasuringSize) / 2;
}

Font::~Font() = default;

const Font& Font::Regular() {
  // Opened on the first call. If that throws, the next call tries again.
  static const Font font("Play-Regular.ttf");
  return font;
}

const Font& Font::Bold() {
  static const Font font("Play-Bold.ttf");
  return font;
}

bool Font::Has(char32_t character) const { return TTF_GlyphIsProvided32(_faces->measuring.get(), character) != 0; }

float Font::Advance(char32_t character) const {
  const auto [entry, isNew] = _advances.try_emplace(character);
  if (isNew) entry->second = MetricsOf(_faces->measuring.get(), character).advance / kMeasuringSize;
  return entry->second;
}

float Font::Kerning(char32_t first, char32_t second) const {
  // The first character fills the upper half of the key, so a pair and its reverse are kept apart.
  const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{first} << 32 | second);
  if (isNew) {
    // The typeface keeps its kerning where only the shaper reads it, so see how much closer the shaper sets the pair.
    TTF_Font* face = _faces->measuring.get();
    // Each single width includes both blanks, so one pair of blanks is taken off. With widths of
    // 1180 and 1150 and blanks of 500, `apart` is 1830; a pair shaped to 1770 gives -0.06.
    const int apart = ShapedWidth(face, {first}) + ShapedWidth(face, {second}) - ShapedWidth(face, {});
    entry->second = (ShapedWidth(face, {first, second}) - apart) / kMeasuringSize;
  }
  return entry->second;
}

Font::GlyphImage Font::Rasterise(char32_t character, int pixelSize) const {
  TTF_Font* face = _faces->drawing.get();
  // `drawingSize` starts at 0, so the first request sets the size although the face was opened at
  // another.
  if (std::exchange(_faces->drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(face, pixelSize);
  const Sdl::Surface line(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
  if (!line) return {};
  const Metrics metrics = MetricsOf(face, character);
  // Ink that starts left of the origin or rises above the ascent shifts the origin within the
  // picture: a left of -3 puts it at column 3.
  return Trimmed(Bitmap::FromSurface(*line), std::max(0, -metrics.left), std::max(TTF_FontAscent(face), metrics.top));
}

}  // namespace Engine
