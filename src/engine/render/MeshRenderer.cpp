/*
 * Draws a mesh, a plain quad or an animated beam, as the material and the mesh decide. For a beam,
 * `DrawBeam` reduces the shape from `Area` to a line in the world, adjusts it by the values that
 * `Property` finds, and has `DrawStrand` lay each strand along it as a ribbon.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <array>

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Errors.h"
#include "engine/render/Ribbon.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// One of the strands that twist into a beam. Sway and width are shares of the beam's width.
struct Strand {
  float sway;
  float width;
  float wavelength;  ///< In world units.
  float speed;       ///< In world units a second.
};

// The two thin strands sway in opposite directions and so cross. Sway plus half the width stays
// within half the beam: 0.05 + 0.45 = 0.5, and 0.38 + 0.11 = 0.49.
constexpr Strand kStrands[] = {{0.05f, 0.9f, 3.5f, 5}, {0.38f, 0.22f, 2.2f, 7}, {-0.38f, 0.22f, 2.2f, 7}};
constexpr std::size_t kStrandPoints = 96;
/// In world units; over this length, each end of a beam draws together.
constexpr float kTaperLength = 0.7f;

void DrawStrand(DrawList& list, const Strand& strand, Vector2 from, Vector2 to, Vector2 size, const Paint& paint) {
  const Vector2 sideways = (to - from).Normalized().Perpendicular() * size.x;
  std::array<Ribbon::Point, kStrandPoints> points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const float progress = static_cast<float>(i) / (points.size() - 1);
    const float distance = progress * size.y;
    // Scales both sway and width, so the strands meet in a point at each end. At 0.175 from an end
    // the share is 0.25 and its root 0.5.
    const float taper = std::sqrt(Math::Clamp01(std::min(distance, size.y - distance) / kTaperLength));
    // Subtracting the time makes the ripple run from `from` towards `to`. The sum stays in double
    // until after the sine, so a long-running clock does not make the ripple jerky.
    const auto wave = static_cast<float>(
        std::sin((distance - Clock::PreciseTime() * strand.speed) / strand.wavelength * 2 * Math::kPi));
    points[i].position = Lerp(from, to, progress) + sideways * (strand.sway * wave * taper);
    points[i].width = size.x * strand.width * taper;
  }
  Ribbon::Draw(list, points, paint);
}

}  // namespace

void MeshRenderer::Draw(DrawList& list) {
  if (GetMaterial() && GetMaterial()->look == MaterialLook::Beam) return DrawBeam(list);
  const Paint paint{_sprite.get(), GetMaterial().get(), _color};
  if (!_mesh) return list.DrawRect(Area(), GetTransform().LocalToWorld(), paint);

  // Checked at each draw, because the mesh is shared and its indices can change after `SetMesh`.
  const auto isVertex = [this](int index) { return index >= 0 && index < std::ssize(_mesh->vertices); };
  if (_mesh->triangles.size() % 3 != 0 || !std::ranges::all_of(_mesh->triangles, isVertex)) {
    throw InvalidOperationError("The triangles of the mesh '" + _mesh->name + "' do not match its vertices.");
  }
  list.DrawMesh(*_mesh, GetTransform().LocalToWorld(), paint);
}

void MeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("sprite", _sprite);
  fields("color", _color);
  fields("quadSize", _quadSize);
}

Rect MeshRenderer::Area() const {
  if (!_mesh) return Rect::FromCenter({}, _quadSize);
  if (_mesh->vertices.empty()) return {};
  // Starting at the first vertex keeps the origin out of the area when the mesh lies away from it.
  Rect area = Rect::FromCenter(_mesh->vertices.front().position, {});
  for (const Vertex& vertex : _mesh->vertices) area = area.Union(Rect::FromCenter(vertex.position, {}));
  return area;
}

void MeshRenderer::DrawBeam(DrawList& list) const {
  const Rect area = Area();
  const Matrix& toWorld = GetTransform().LocalToWorld();
  const Vector2 top = toWorld.TransformPoint({area.Center().x, area.Max().y});
  const Vector2 bottom = toWorld.TransformPoint({area.Center().x, area.y});

  const int lastPoint = std::max(Math::RoundToInt(Property("_Points", 0, 2)) - 1, 0);
  const float start = Property("_LineUV", 0, 0);
  // The fill is a share of the line, not of the shape: from 0.2 to 0.8 with a fill of 0.5, the
  // beam ends at 0.5 and has 0.3 of the full length.
  const float end = Math::Lerp(start, Property("_LineUV", lastPoint, 1), Property("_Fill", 0, 1));
  // Dissolving by 0.25 leaves 0.75 of both the width and the alpha.
  const float strength = 1 - Math::Clamp01(Property("_Dissolve", 0, 0));
  const Vector2 size{Property("_QuadSize", 0, toWorld.xAxis.Length() * area.width) * strength,
                     Property("_QuadSize", 1, Distance(top, bottom)) * (end - start)};
  const Paint paint{nullptr, GetMaterial().get(), _color.WithAlpha(_color.a * strength)};
  for (const Strand& strand : kStrands) {
    DrawStrand(list, strand, Lerp(top, bottom, start), Lerp(top, bottom, end), size, paint);
  }
}

// The two sources are not mixed: if the renderer's values are too few, the default is used, not
// the material's. The material must not be null, which holds because `Draw` takes the beam path
// only with one.
float MeshRenderer::Property(const std::string& name, std::size_t index, float otherwise) const {
  std::span<const float> values = _properties.Get(PropertyId(name));
  if (values.empty() && GetMaterial()->properties.contains(name)) values = GetMaterial()->properties.at(name);
  return index < values.size() ? values[index] : otherwise;
}

}  // namespace Engine
