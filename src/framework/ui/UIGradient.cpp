/*
 * Tints the vertices of a mesh with a colour blended from four corner colours according to their
 * place in the mesh's bounding box. ModifyMesh measures the box, mixes the corner colours for a
 * vertex, and lets Blend combine the result with the colour already there. The colour setters go
 * through SetColor, which marks the graphic's vertices dirty when a value really changes.
 */
#include "framework/ui/UIGradient.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace QuillfenModules::UIGoodies {
namespace {

using Engine::Color32;
using Channel = std::uint8_t;

// The cast drops the fraction: 200 with 128 gives about 100.4, stored as 100.
Channel Multiply(Channel vertex, Channel gradient) {
  return static_cast<Channel>(vertex * UIGradient::DIVISOR * gradient);
}
// The sum is an int, so 200 + 100 is capped at 255 instead of wrapping round to 44.
Channel Add(Channel vertex, Channel gradient) { return static_cast<Channel>(std::min(vertex + gradient, 255)); }

Color32 Mix(Color32 from, Color32 to, float t) {
  const auto mix = [t](Channel a, Channel b) { return static_cast<Channel>(Engine::Math::Lerp(a, b, t)); };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

// Measures the vertices that triangles refer to, so a stray vertex does not stretch the box. The
// triangle list must not be empty, which ModifyMesh checks first.
Engine::Rect BoundsOf(const Engine::Mesh& mesh) {
  Engine::Vector2 min = mesh.vertices[mesh.triangles.front()].position;
  Engine::Vector2 max = min;
  for (const int index : mesh.triangles) {
    min = Min(min, mesh.vertices[index].position);
    max = Max(max, mesh.vertices[index].position);
  }
  return Engine::Rect::FromCorners(min, max);
}

}  // namespace

Color32 UIGradient::ApplyNoBlend(Color32 vertex, Color32 gradient) {
  // The gradient replaces the colour but scales the vertex's alpha, so a half-transparent graphic
  // stays half transparent under an opaque gradient.
  return {gradient.r, gradient.g, gradient.b, Multiply(vertex.a, gradient.a)};
}

Color32 UIGradient::ApplyMultiply(Color32 vertex, Color32 gradient) {
  return {Multiply(vertex.r, gradient.r), Multiply(vertex.g, gradient.g), Multiply(vertex.b, gradient.b),
          Multiply(vertex.a, gradient.a)};
}

Color32 UIGradient::ApplyAdditive(Color32 vertex, Color32 gradient) {
  return {Add(vertex.r, gradient.r), Add(vertex.g, gradient.g), Add(vertex.b, gradient.b),
          Multiply(vertex.a, gradient.a)};
}

Engine::Graphic* UIGradient::TryGetGraphic() {
  if (!m_graphicCache) m_graphicCache = GetComponent<Engine::Graphic>();
  return m_graphicCache.Get();
}

void UIGradient::ModifyMesh(Engine::Mesh& mesh) {
  if (!IsActiveAndEnabled() || mesh.triangles.empty()) return;
  const Engine::Rect bounds = BoundsOf(mesh);
  for (Engine::Vertex& vertex : mesh.vertices) {
    const float across = Engine::Math::InverseLerp(0, bounds.width, vertex.position.x - bounds.x);
    const float up = Engine::Math::InverseLerp(0, bounds.height, vertex.position.y - bounds.y);
    const Color32 top = Mix(m_topLeftColor, m_topRightColor, across);
    const Color32 bottom = Mix(m_bottomLeftColor, m_bottomRightColor, across);
    // At the top left corner `across` is 0 and `up` is 1, which yields exactly m_topLeftColor.
    vertex.color = Blend(vertex.color, Mix(bottom, top, up));
  }
}

void UIGradient::Describe(Engine::Fields& fields) {
  fields("m_topLeftColor", m_topLeftColor);
  fields("m_topRightColor", m_topRightColor);
  fields("m_bottomLeftColor", m_bottomLeftColor);
  fields("m_bottomRightColor", m_bottomRightColor);
  fields("m_blendMode", m_blendMode);
}

void UIGradient::SetColor(Color32& field, Color32 value) {
  // The exchange stores the new value and hands back the old one, so setting the same colour again
  // causes no rebuild.
  if (std::exchange(field, value) == value) return;
  if (Engine::Graphic* graphic = TryGetGraphic()) graphic->SetVerticesDirty();
}

Color32 UIGradient::Blend(Color32 vertex, Color32 gradient) const {
  switch (m_blendMode) {
    case BlendMode::None:
      return ApplyNoBlend(vertex, gradient);
    case BlendMode::Multiply:
      return ApplyMultiply(vertex, gradient);
    case BlendMode::Additive:
      return ApplyAdditive(vertex, gradient);
  }
  return vertex;
}

}  // namespace QuillfenModules::UIGoodies
