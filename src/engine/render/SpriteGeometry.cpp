#include "engine/render/SpriteGeometry.h"

#include "engine/render/Sprite.h"

namespace Engine::SpriteGeometry {
namespace {

/// More tiles than this along one side are stretched, so that a tiny tile cannot flood the frame.
constexpr float kMostTiles = 128;

/// A run along one side of the area, and the run of the sprite that covers it.
struct Span {
  float start = 0;
  float length = 0;
  float uvStart = 0;
  float uvLength = 0;
  bool isMiddle = false;
};

/// One side of the area: a border, a middle that is stretched or repeated, and a border.
class Axis {
 public:
  Axis(float start, float length, float pixels, float firstBorder, float lastBorder, float unitsPerPixel, bool tiles) {
    const float borders = (firstBorder + lastBorder) * unitsPerPixel;
    const float borderScale = borders > length ? unitsPerPixel * length / borders : unitsPerPixel;
    const float middlePixels = pixels - firstBorder - lastBorder;
    _first = {start, firstBorder * borderScale, 0, firstBorder / pixels};
    _last = {start + length - lastBorder * borderScale, lastBorder * borderScale, 1 - lastBorder / pixels,
             lastBorder / pixels};
    _middle = {start + _first.length, length - borders, _first.uvLength, middlePixels / pixels, true};
    const bool repeats = tiles && middlePixels > 0;
    _tile = repeats ? std::max(middlePixels * unitsPerPixel, _middle.length / kMostTiles) : _middle.length;
    if (!repeats && borders > 0) {
      // Filtering reads a little of the borders, and stretching would smear that across the middle.
      const float inset = std::min(1.0f, middlePixels / 2) / pixels;
      _middle.uvStart += inset;
      _middle.uvLength -= 2 * inset;
    }
  }

  void ForEachSpan(const auto& visit) const {
    if (_first.length > 0) visit(_first);
    const int tiles = _middle.length > 0 ? Math::CeilToInt(_middle.length / _tile) : 0;
    for (int i = 0; i < tiles; ++i) {
      const float done = static_cast<float>(i) * _tile;
      const float length = std::min(_tile, _middle.length - done);
      visit(Span{_middle.start + done, length, _middle.uvStart, _middle.uvLength * length / _tile, true});
    }
    if (_last.length > 0) visit(_last);
  }

 private:
  Span _first;
  Span _middle;
  Span _last;
  float _tile = 0;
};

void AddPatches(Mesh& mesh, const Sprite& sprite, const Rect& area, float unitsPerPixel, Color32 color, bool fillCenter,
                bool tiles) {
  if (area.IsEmpty()) return;
  const SpriteBorder& border = sprite.Border();
  const Axis columns(area.x, area.width, sprite.Size().x, border.left, border.right, unitsPerPixel, tiles);
  const Axis rows(area.y, area.height, sprite.Size().y, border.bottom, border.top, unitsPerPixel, tiles);
  rows.ForEachSpan([&](const Span& row) {
    columns.ForEachSpan([&](const Span& column) {
      if (!fillCenter && row.isMiddle && column.isMiddle) return;
      mesh.AddRect({column.start, row.start, column.length, row.length},
                   {column.uvStart, row.uvStart, column.uvLength, row.uvLength}, color);
    });
  });
}

}  // namespace

void AddSliced(Mesh& mesh, const Sprite& sprite, const Rect& area, float unitsPerPixel, Color32 color,
               bool fillCenter) {
  AddPatches(mesh, sprite, area, unitsPerPixel, color, fillCenter, false);
}

void AddTiled(Mesh& mesh, const Sprite& sprite, const Rect& area, float unitsPerPixel, Color32 color, bool fillCenter) {
  AddPatches(mesh, sprite, area, unitsPerPixel, color, fillCenter, true);
}

}  // namespace Engine::SpriteGeometry
