/*
 * Makes bitmaps from SDL surfaces and derives others from them: halved, grown into a silhouette or
 * packed with zlib. Each operation leaves its source as it is and returns a new object. A
 * silhouette is built by stamping a round Pen along the shape's edge, with Cover keeping the
 * strongest alpha at each pixel. Pen and Silhouette take their margin from the same function,
 * which keeps the stamps inside the grown bitmap.
 */
#include "engine/render/Bitmap.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Sdl.h"

namespace Engine {
namespace {

/// Fainter pixels, such as those of a glow, are not part of the shape that a silhouette grows from.
constexpr int kSolidAlpha = 48;

// Overlapping stamps keep the highest alpha instead of adding up. Negative values, from beyond the
// pen's rim, change nothing.
void Cover(Pixel& pixel, int alpha) {
  if (alpha <= pixel.a) return;
  const auto value = static_cast<std::uint8_t>(std::min(alpha, 255));
  pixel = {value, value, value, value};
}

bool IsOnEdge(const Bitmap& bitmap, int x, int y) {
  if (bitmap.At(x, y).a < kSolidAlpha) return false;
  // Has to come before the neighbours are read, which would lie outside the bitmap here.
  if (x == 0 || y == 0 || x == bitmap.width - 1 || y == bitmap.height - 1) return true;
  return std::min({bitmap.At(x - 1, y).a, bitmap.At(x + 1, y).a, bitmap.At(x, y - 1).a, bitmap.At(x, y + 1).a}) < 255;
}

/// A round pen. A pixel's alpha says how far the shape reaches into it, so adding it keeps the grown edge smooth.
class Pen {
 public:
  explicit Pen(float radius) : _reach(Bitmap::SilhouetteMargin(radius)) {
    for (int y = -_reach; y <= _reach; ++y) {
      // With a radius of 3, the depth is 0 at distance 3 and -255 at distance 4. Adding a solid
      // pixel's 255 makes these 255 and 0, so the edge fades out over one pixel.
      for (int x = -_reach; x <= _reach; ++x) _depths.push_back(static_cast<int>((radius - std::hypot(x, y)) * 255));
    }
  }

  void Stamp(Bitmap& target, int centerX, int centerY, int alpha) const {
    auto depth = _depths.begin();
    for (int y = centerY - _reach; y <= centerY + _reach; ++y) {
      // Nothing is clipped here: the centre must lie at least the pen's reach from every side. The
      // depths are read in the order in which the constructor wrote them.
      Pixel* row = &target.At(0, y);
      for (int x = centerX - _reach; x <= centerX + _reach; ++x) Cover(row[x], *depth++ + alpha);
    }
  }

 private:
  int _reach;
  std::vector<int> _depths;
};

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::FromSurface(SDL_Surface& surface) {
  // A drawn SVG comes in these bytes already, and a copy of a large one is no small thing.
  Sdl::Surface converted;
  const SDL_Surface* readable = &surface;
  // A surface that needs locking is read through a converted copy, which `converted` keeps alive
  // until the pixels are taken.
  if (surface.format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(&surface)) {
    converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return {};
    readable = converted.get();
  }
  Bitmap bitmap(surface.w, surface.h);
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows start a pitch apart, which may be more than four bytes per pixel of width.
    const auto* source = static_cast<const std::uint8_t*>(readable->pixels) + y * readable->pitch;
    for (int x = 0; x < bitmap.width; ++x, source += 4) {
      bitmap.At(x, y) = Pixel::From({source[0], source[1], source[2], source[3]});
    }
  }
  return bitmap;
}

Bitmap Bitmap::Halved() const {
  // Odd sizes round up, and the last row or column is then averaged with itself: a width of 5
  // gives 3, and the third pixel reads column 4 twice.
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const int below = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, width - 1);
      const auto mean = [&](std::uint8_t Pixel::*channel) {
        const int sum = At(2 * x, 2 * y).*channel + At(right, 2 * y).*channel + At(2 * x, below).*channel +
                        At(right, below).*channel;
        // Adding 2 rounds to the nearest value: a sum of 7 gives 2, not 1.
        return static_cast<std::uint8_t>((sum + 2) / 4);
      };
      half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

Bitmap Bitmap::Silhouette(float radius) const {
  const int margin = SilhouetteMargin(radius);
  const Pen pen(radius);
  Bitmap grown(width + 2 * margin, height + 2 * margin);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int alpha = At(x, y).a;
      // Faint pixels are still copied, though they do not grow.
      Cover(grown.At(x + margin, y + margin), alpha);
      if (margin > 0 && IsOnEdge(*this, x, y)) pen.Stamp(grown, x + margin, y + margin, alpha);
    }
  }
  return grown;
}

// The extra pixel leaves room for the fading rim: a radius of 2.5 gives 4.
int Bitmap::SilhouetteMargin(float radius) { return radius > 0 ? static_cast<int>(std::ceil(radius)) + 1 : 0; }

PackedBitmap PackedBitmap::Pack(const Bitmap& bitmap) {
  PackedBitmap packed{bitmap.width, bitmap.height};
  const auto size = static_cast<uLong>(bitmap.pixels.size() * sizeof(Pixel));
  // The length goes in as the room available, enough for the worst case, and comes back as the
  // bytes used. With that much room, running out of memory is the failure that remains.
  uLongf length = compressBound(size);
  packed.bytes.resize(length);
  if (compress2(packed.bytes.data(), &length, reinterpret_cast<const Bytef*>(bitmap.pixels.data()), size,
                Z_BEST_SPEED) != Z_OK) {
    throw std::bad_alloc();
  }
  packed.bytes.resize(length);
  packed.bytes.shrink_to_fit();
  return packed;
}

Bitmap PackedBitmap::Unpack() const {
  Bitmap bitmap(width, height);
  // The packed bytes are unpacked into a buffer whose size comes from the width and height, so
  // these must stay as Pack set them.
  auto length = static_cast<uLongf>(bitmap.pixels.size() * sizeof(Pixel));
  uncompress(reinterpret_cast<Bytef*>(bitmap.pixels.data()), &length, bytes.data(), bytes.size());
  return bitmap;
}

}  // namespace Engine
