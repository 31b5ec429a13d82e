/*
 * Draws a beam between two transforms by stretching one quad and passing its fill and size to the
 * shader through a property block. `Init` must give the origin before the first frame, as
 * `Stretch` dereferences it. `Show` then sets a target and wakes the object, `OnFrame` moves the
 * fill toward 1 with a target and toward 0 without, and at 0 without a target the object
 * deactivates itself.
 */
#include "battle/presentation/HealingRay.h"

#include <array>

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {
constexpr float kWidth = 0.75f;
constexpr float kQuadHeight = 2;
constexpr std::array kLineEnds{0.0f, 1.0f};
// What the shader shows before the ray is first stretched.
constexpr float kStartFill = 0.7f;
constexpr Vector2 kStartQuadSize{1, 5};
}  // namespace

void HealingRay::Describe(Fields& fields) {
  fields("_renderer", _renderer).OrFromSameObject().Required();
  fields("_appearSpeed", _appearSpeed);
}

void HealingRay::Init(Transform& from) { _from = from; }

void HealingRay::Show(Transform& target) {
  _target = target;
  _fill = 0;
  _isVisible = true;
  GetSceneObject().SetActive(true);
}

void HealingRay::OnStart() {
  _propertyBlock.SetFloat(PropertyId("_Fill"), kStartFill);
  _propertyBlock.SetFloat(PropertyId("_Dissolve"), 0);
  _propertyBlock.SetVector(PropertyId("_QuadSize"), kStartQuadSize.x, kStartQuadSize.y);
  _propertyBlock.SetFloatArray(PropertyId("_LineUV"), kLineEnds);
  _propertyBlock.SetFloat(PropertyId("_Points"), kLineEnds.size());
  _renderer->SetPropertyBlock(_propertyBlock);
}

void HealingRay::OnFrame() {
  _fill = Math::MoveTowards(_fill, _target ? 1 : 0, _appearSpeed * Clock::FrameTime());
  // The last position is kept, so a ray that has lost its target draws back from where the target
  // was.
  if (_target) _destination = _target->Position();
  _isVisible = _target || _fill > 0;
  _isVisible ? Stretch() : GetSceneObject().SetActive(false);
}

void HealingRay::Stretch() {
  static const int kFill = PropertyId("_Fill");
  static const int kQuadSize = PropertyId("_QuadSize");

  const Vector2 start = _from->Position();
  const Vector2 way = _destination - start;
  // The quad sits at the midpoint and is scaled both ways from there. From (0, 0) to (0, -4) the
  // centre is (0, -2), the angle 0 and the vertical scale 4 / 2 = 2.
  GetTransform().SetPositionAndRotation(start + way / 2, SignedAngle(Vector2::Down(), way));
  GetTransform().SetLocalScale({kWidth, way.Length() / kQuadHeight});
  _propertyBlock.SetFloat(kFill, _fill);
  _propertyBlock.SetVector(kQuadSize, kWidth, way.Length());
  _renderer->SetPropertyBlock(_propertyBlock);
}

}  // namespace Feature::Gameplay
