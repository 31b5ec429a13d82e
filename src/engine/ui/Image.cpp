/*
 * Builds the mesh of a sprite and, for a partial fill, cuts it down. `AddSprite` lays out the
 * whole image by mode; `FillMesh` uses that directly or has `AddPart` cut every triangle by one or
 * two half-planes. The image's own colour is baked into the vertices, while the canvas's tint and
 * warp are applied when drawing, so changes to those need no rebuild.
 */
#include "engine/ui/Image.h"

#include <initializer_list>

#include "engine/assets/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"

namespace Engine {
namespace {

/// The side of a line that its normal points to.
struct HalfPlane {
  Vector2 point;
  Vector2 normal;

  // Positive on the kept side. It grows with the length of the normal, which need not be 1, since
  // `Cut` uses only the sign and the ratio of two depths.
  float Depth(const Vertex& vertex) const { return Dot(vertex.position - point, normal); }
};

/// A triangle, which gains at most one corner with each cut.
struct Polygon {
  // Two cuts leave at most 3 + 2 = 5 corners.
  std::array<Vertex, 6> corners;
  int count = 0;
};

Polygon Cut(const Polygon& polygon, const HalfPlane& plane) {
  Polygon kept;
  for (int i = 0; i < polygon.count; ++i) {
    const Vertex& from = polygon.corners[i];
    const Vertex& to = polygon.corners[(i + 1) % polygon.count];
    const float fromDepth = plane.Depth(from);
    const float toDepth = plane.Depth(to);
    if (fromDepth >= 0) kept.corners[kept.count++] = from;
    // Both ends lie on the same side, or one is on the line. That one is kept as a corner already,
    // so adding a crossing would double it; skipping also keeps the division below from zero.
    if (fromDepth * toDepth >= 0) continue;
    // Depths of 3 and -1 give t = 3 / 4, three quarters of the way to `to`.
    const float t = fromDepth / (fromDepth - toDepth);
    // The colour needs no blending, as `AddSprite` gives the whole mesh one colour.
    kept.corners[kept.count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color};
  }
  return kept;
}

/// Adds what lies within one or two half-planes.
void AddPart(Mesh& mesh, const Mesh& whole, std::initializer_list<HalfPlane> planes) {
  for (std::size_t i = 0; i < whole.triangles.size(); i += 3) {
    Polygon polygon;
    for (std::size_t k = i; k < i + 3; ++k) polygon.corners[polygon.count++] = whole.vertices[whole.triangles[k]];
    for (const HalfPlane& plane : planes) polygon = Cut(polygon, plane);
    if (polygon.count < 3) continue;

    const int first = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.count);
    // A fan from the first corner, which works because a cut triangle stays convex: five corners
    // give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (int k = 2; k < polygon.count; ++k) mesh.AddTriangle(first, first + k - 1, first + k);
  }
}

void AddLinearFill(Mesh& mesh, const Mesh& whole, const Rect& area, Vector2 direction, float amount) {
  // The fill grows towards `direction` from the opposite side. To the right with an amount of
  // 0.25, the line lies a quarter of the width left of the centre, and the normal keeps what is
  // left of it.
  AddPart(mesh, whole, {{area.Center() + direction * area.Size() * (amount - 0.5f), -direction}});
}

/// `turn` is 1 counter-clockwise and -1 clockwise. A wedge is convex only up to a half circle, so there may be two.
void AddRadialFill(Mesh& mesh, const Mesh& whole, const Rect& area, float turn, float amount) {
  const float sweep = amount * 360;
  // The normal of the ray at this angle from the top, pointing the way the fill turns.
  const auto ahead = [turn](float degrees) { return Vector2::Up().Rotated(degrees * turn).Perpendicular() * turn; };
  for (const float start : {0.0f, 180.0f}) {
    if (sweep <= start) return;
    // Keeps what is past the start and before the end. An amount of 0.75 sweeps 270 degrees: one
    // wedge from 0 to 180 and one from 180 to 270.
    AddPart(mesh, whole, {{area.Center(), ahead(start)}, {area.Center(), -ahead(std::min(sweep, start + 180))}});
  }
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  _sprite = std::move(sprite);
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // Written so that NaN fails the comparison and becomes 0.
  const float clamped = amount > 0 ? std::min(amount, 1.0f) : 0;
  if (std::exchange(_fillAmount, clamped) != clamped) SetVerticesDirty();
}

void Image::Draw(DrawList& list, const CanvasState& state) {
  // Comes before the check of alpha, so that an image which is still invisible is rehearsed too.
  if (list.IsRehearsing()) {
    // However little of it is shown for now.
    Mesh& whole = list.ScratchMesh();
    AddSprite(whole, GetRectTransform().GetRect());
    return list.DrawMesh(whole, state.warp * GetTransform().LocalToWorld(), {_sprite.get(), _material.get()});
  }
  if (Alpha() <= 0) return;
  list.DrawMesh(GetMesh(), state.warp * GetTransform().LocalToWorld(), {_sprite.get(), _material.get(), state.tint});
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", _sprite);
  fields("material", _material);
  fields("mode", _mode);
  fields("fill", _fill);
  fields("fillAmount", _fillAmount);
  fields("pixelsPerUnitMultiplier", _pixelsPerUnitMultiplier);
  fields.Check(_pixelsPerUnitMultiplier > 0, "pixelsPerUnitMultiplier must be above zero");
}

void Image::FillMesh(Mesh& mesh, const Rect& area) {
  if (_fill == ImageFill::None || _fillAmount >= 1) return AddSprite(mesh, area);
  if (_fillAmount <= 0) return;

  static Mesh whole;  // Kept for its capacity: a cooldown rebuilds every frame.
  // All images share this mesh, so what the last one left must go first.
  whole.Clear();
  AddSprite(whole, area);
  switch (_fill) {
    case ImageFill::Left:
      return AddLinearFill(mesh, whole, area, Vector2::Left(), _fillAmount);
    case ImageFill::Up:
      return AddLinearFill(mesh, whole, area, Vector2::Up(), _fillAmount);
    case ImageFill::Down:
      return AddLinearFill(mesh, whole, area, Vector2::Down(), _fillAmount);
    case ImageFill::Clockwise:
      return AddRadialFill(mesh, whole, area, -1, _fillAmount);
    case ImageFill::CounterClockwise:
      return AddRadialFill(mesh, whole, area, 1, _fillAmount);
    default:
      return AddLinearFill(mesh, whole, area, Vector2::Right(), _fillAmount);
  }
}

void Image::AddSprite(Mesh& mesh, const Rect& area) const {
  constexpr Rect kWholeSprite{0, 0, 1, 1};
  const Color32 color = Color32::From(ShownColor());
  if (!_sprite || _mode == ImageMode::Stretch) return mesh.AddRect(area, kWholeSprite, color);

  const float unitsPerPixel = 1 / _pixelsPerUnitMultiplier;
  const Vector2 stretch = area.Size() / _sprite->Size();
  if (_mode == ImageMode::Tiled) {
    SpriteGeometry::AddTiled(mesh, *_sprite, area, unitsPerPixel, color);
  } else if (_mode == ImageMode::Cover) {
    // Shows the middle of the sprite and crops the rest. A square sprite of 100 in an area of 200
    // x 100 stretches by (2, 1), so the part shown is (1, 0.5): full width, half the height.
    mesh.AddRect(area, Rect::FromCenter(kWholeSprite.Center(), stretch / std::max(stretch.x, stretch.y)), color);
  } else if (const SpriteBorder& border = _sprite->Border(); !border.IsEmpty()) {
    // Corners that do not fit shrink both ways, so that a round end stays round.
    const Vector2 room = area.Size() / Vector2{border.left + border.right, border.top + border.bottom};
    // Borders of 40 + 40 pixels in an area 60 wide allow 60 / 80 = 0.75 units to a pixel, and the
    // smallest limit holds for both directions.
    SpriteGeometry::AddSliced(mesh, *_sprite, area, std::min({unitsPerPixel, room.x, room.y}), color);
  } else {
    // Fits the whole sprite inside the area, centred; a sprite without a border also ends here.
    // The square of 100 stays 100 x 100 in an area of 200 x 100.
    mesh.AddRect(Rect::FromCenter(area.Center(), _sprite->Size() * std::min(stretch.x, stretch.y)), kWholeSprite,
                 color);
  }
}

}  // namespace Engine
