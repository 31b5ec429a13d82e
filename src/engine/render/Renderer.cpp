/*
 * Gives drawable components their place in the drawing order and their box in the world. Enabling
 * one adds it to the current Graphics and disabling takes it out again, while SortKey packs layer,
 * order and age into a single number that can be compared at once.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

std::uint64_t Sorted::SortKey() const {
  constexpr int kSerialBits = 40;
  constexpr int kOrderBits = 20;
  constexpr int kOrderBias = 1 << (kOrderBits - 1);
  // Moves the order into 0 to 1048575 so that negative orders still sort below positive ones: -1
  // becomes 524287 and 0 becomes 524288. Without the clamp, a huge order would spill into the
  // layer's bits.
  const std::uint64_t order = Math::Clamp(_sortingOrder, -kOrderBias, kOrderBias - 1) + kOrderBias;
  return (static_cast<std::uint64_t>(_sortingLayer) << kOrderBits | order) << kSerialBits | _serial;
}

void Sorted::Describe(Fields& fields) {
  fields("sortingLayer", _sortingLayer);
  fields("sortingOrder", _sortingOrder);
}

void SortingGroup::OnEnable() { Graphics::Current().Add(*this); }
void SortingGroup::OnDisable() { Graphics::Current().Remove(*this); }

bool Renderer::IsSeenBy(const Camera& camera) const {
  return camera.CullingMask().Contains(GetSceneObject().GetLayer());
}

void Renderer::Describe(Fields& fields) {
  Sorted::Describe(fields);
  fields("material", _material);
}

void Renderer::OnEnable() { Graphics::Current().Add(*this); }
void Renderer::OnDisable() { Graphics::Current().Remove(*this); }

Rect Renderer::WorldBoundsOf(const Rect& area) const {
  const Matrix& toWorld = GetTransform().LocalToWorld();
  const Vector2 across = toWorld.xAxis * area.width;
  const Vector2 up = toWorld.yAxis * area.height;
  // The larger of a vector and its negative is its absolute value, so the sum is the size of the
  // upright box around the turned area. A 2 by 1 area turned by 90 degrees gives 1 by 2.
  return Rect::FromCenter(toWorld.TransformPoint(area.Center()), Max(across, -across) + Max(up, -up));
}

}  // namespace Engine
