/*
 * Turns a row of points into a triangle mesh with soft edges. Draw chooses the bands: one flat
 * band for ordinary materials, or a wide glow with a white core over it for beams. DrawBand puts
 * four vertices across the ribbon at each point and joins them to those of the point before, with
 * Sideways giving the direction and the stretch at bends.
 */
#include "engine/render/Ribbon.h"

#include "engine/render/Material.h"

namespace Engine::Ribbon {
namespace {

/// A sharp bend would otherwise make a long spike.
constexpr float kWidestBend = 2;
constexpr int kVerticesAcross = 4;

/// Shares of the ribbon's width: solid within the first, and fading out to the second.
struct Profile {
  float solid = 1;
  float outer = 1;
  bool isWhite = false;
};

constexpr Profile kFlat{1, 1};
constexpr Profile kGlow{0.25f, 1};
constexpr Profile kCore{0.12f, 0.3f, true};

/// From a point to the ribbon's left edge, for a width of 2.
Vector2 Sideways(std::span<const Point> points, std::size_t index) {
  const Vector2 here = points[index].position;
  const Vector2 arriving = index > 0 ? (here - points[index - 1].position).Normalized() : Vector2();
  const Vector2 leaving = index + 1 < points.size() ? (points[index + 1].position - here).Normalized() : Vector2();
  const Vector2 along = (arriving + leaving).Normalized();
  // At an end of the ribbon one direction is zero, so the larger product is the one that counts.
  // At a right-angled bend it is about 0.71, which lengthens the offset by 1.41 and keeps the
  // band's width even.
  const float straightness = std::max(Dot(along, arriving), Dot(along, leaving));
  return along.Perpendicular() / std::max(straightness, 1 / kWidestBend);
}

void DrawBand(DrawList& list, std::span<const Point> points, const Paint& paint, Profile profile) {
  const float pixel = 1 / list.PixelsPerUnit();
  Mesh& mesh = list.ScratchMesh();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto& [position, width, tint] = points[i];
    const Vector2 sideways = Sideways(points, i);
    // Half a pixel comes off the solid part and half a pixel goes onto the outer edge. A flat
    // ribbon 10 pixels wide is solid to 4.5 pixels from its middle and gone at 5.5.
    const Vector2 solid = sideways * std::max(0.0f, (width * profile.solid - pixel) / 2);
    const Vector2 outer = sideways * ((width * profile.outer + pixel) / 2);
    // A ribbon thinner than a pixel gets fainter instead of narrower: half a pixel wide means half
    // the alpha.
    const float alpha = tint.a * Math::Clamp01(width / pixel);
    const Color color = profile.isWhite ? Color::White() : tint;
    // Counts points, not distance, so three points get 0, 0.5 and 1 however far apart they are.
    // Needs at least two points, which Draw ensures.
    const float u = static_cast<float>(i) / static_cast<float>(points.size() - 1);
    const int first = mesh.AddVertex(position - outer, {u, 0}, Color32::From(color.WithAlpha(0)));
    mesh.AddVertex(position - solid, {u, 0}, Color32::From(color.WithAlpha(alpha)));
    mesh.AddVertex(position + solid, {u, 1}, Color32::From(color.WithAlpha(alpha)));
    mesh.AddVertex(position + outer, {u, 1}, Color32::From(color.WithAlpha(0)));
    if (i == 0) continue;
    for (int lane = first; lane < first + kVerticesAcross - 1; ++lane) {
      // The previous point's vertices lie exactly four indices back, so nothing else may be added
      // to the mesh between points.
      mesh.AddQuad(lane - kVerticesAcross, lane - kVerticesAcross + 1, lane + 1, lane);
    }
  }
  list.DrawMesh(mesh, {}, paint);
}

}  // namespace

void Draw(DrawList& list, std::span<const Point> points, const Paint& paint) {
  if (points.size() < 2) return;
  if (!paint.material || paint.material->look != MaterialLook::Beam) return DrawBand(list, points, paint, kFlat);
  DrawBand(list, points, paint, kGlow);
  // This paint names only a colour, so the material's alpha has to be multiplied in here for the
  // core to fade along with the glow.
  DrawBand(list, points, {.color = Color::White().WithAlpha(paint.color.a * paint.material->color.a)}, kCore);
}

Rect Bounds(std::span<const Point> points) {
  // Starts at the first point, not at an empty box, so that the world's origin is not drawn into
  // the result.
  Rect bounds = Rect::FromCenter(points.front().position, {});
  for (const Point& point : points) bounds = bounds.Union(Rect::FromCenter(point.position, {point.width, point.width}));
  return bounds;
}

}  // namespace Engine::Ribbon
