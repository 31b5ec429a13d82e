/*
 * Works out a rectangle from its anchors, pivot and size delta, and reads the shorthands that set
 * these together. Size and anchor point are computed on demand from the parent's rectangle, which
 * may in turn ask its own parent. Only the anchored position is kept in the base transform; the
 * local position is that plus the anchor point.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/Fields.h"
#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Edges.h"

namespace Engine {
namespace {

// clang-format off
enum class Anchor {
  TopLeft,      Top,           TopRight,     StretchTop,
  Left,         Center,        Right,        StretchAcross,
  BottomLeft,   Bottom,        BottomRight,  StretchBottom,
  StretchLeft,  StretchDown,   StretchRight, Stretch,
};
// clang-format on

/// The lower and upper anchors of each column and row of the table above.
constexpr std::array<std::pair<float, float>, 4> kColumns{{{0, 0}, {0.5f, 0.5f}, {1, 1}, {0, 1}}};
// Top row first, as in the table, although y grows upwards.
constexpr std::array<std::pair<float, float>, 4> kRows{{{1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 1}}};

}  // namespace

RectTransform* RectTransform::Of(const SceneObject& object) {
  Transform& transform = object.GetTransform();
  // An exact comparison of types is enough, as the class is final.
  return &transform.GetType() == &kComponentType<RectTransform> ? static_cast<RectTransform*>(&transform) : nullptr;
}

RectTransform& RectTransform::Of(const Component& component) {
  RectTransform* rect = Of(component.GetSceneObject());
  if (!rect) throw InvalidOperationError(component.GetSceneObject().Path() + " has no \"rect\".");
  return *rect;
}

Ref<RectTransform> RectTransform::Create(std::string name, const Component& parent) {
  return Of(*SceneObject::Create(std::move(name), parent, kComponentType<RectTransform>));
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  SetSizeDelta(max - min);
  // Needs the new size delta, so it comes second. Offsets of (10, 10) and (-10, -10) give a delta
  // of -20 each way and, with a central pivot, position 0.
  SetAnchoredPosition(min + _sizeDelta * _pivot);
}

Rect RectTransform::GetRect() const {
  // With equal anchors the parent has no influence, which spares the way up. Otherwise, a parent
  // 400 wide with anchors 0 to 1 and a delta of -20 gives 380.
  const Vector2 size =
      _anchorMin == _anchorMax ? _sizeDelta : ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
  return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

std::optional<Vector2> RectTransform::ScreenToLocalPoint(Vector2 screen, const Camera* camera) const {
  // A transform that flattens everything has no inverse to take the point back through.
  if (LocalToWorld().Determinant() == 0) return std::nullopt;
  return InverseTransformPoint(camera ? camera->ScreenToWorldPoint(screen) : screen);
}

bool RectTransform::ContainsScreenPoint(Vector2 screen, const Camera* camera) const {
  const std::optional<Vector2> local = ScreenToLocalPoint(screen, camera);
  return local && GetRect().Contains(*local);
}

void RectTransform::Describe(Fields& fields) {
  // Read in this order, so that the plain fields refine the shorthands.
  fields("anchor", _anchor);
  fields("anchorMin", _anchorMin);
  fields("anchorMax", _anchorMax);
  fields("pivot", _pivot);
  fields("size", _sizeDelta);
  // After the anchors and the pivot, because ReadMargin uses both; along a stretched axis it
  // replaces the size.
  fields("margin", _margin);
  Transform::Describe(fields);
}

void RectTransform::ReadAnchor(const FieldReader& reader) {
  Anchor anchor = Anchor::Center;
  reader.Into(anchor);
  // The remainder picks the column and the quotient the row: StretchRight is 14, so column 2 puts
  // x at 1 and row 3 runs y from 0 to 1.
  const auto [left, right] = kColumns[static_cast<std::size_t>(anchor) % kColumns.size()];
  const auto [bottom, top] = kRows[static_cast<std::size_t>(anchor) / kColumns.size()];
  _anchorMin = {left, bottom};
  _anchorMax = {right, top};
  _pivot = (_anchorMin + _anchorMax) / 2;
  // On a stretched axis the default delta of 100 would make it larger than its parent.
  if (left != right) _sizeDelta.x = 0;
  if (bottom != top) _sizeDelta.y = 0;
  SetAnchoredPosition({});
}

void RectTransform::ReadMargin(const FieldReader& reader) {
  Edges margin;
  margin.ReadJson(reader);
  if (_anchorMin.x != _anchorMax.x) _sizeDelta.x = -margin.left - margin.right;
  if (_anchorMin.y != _anchorMax.y) _sizeDelta.y = -margin.bottom - margin.top;
  // The lower offset plus the delta times the pivot, rearranged. Margins of 10 left and 30 right
  // with pivot 0.5 give -10: in a parent 400 wide, the rectangle is 360 wide and runs from 10 to
  // 370. On an unstretched axis the margins only move it.
  SetAnchoredPosition(margin.AtMin() * (Vector2::One() - _pivot) - margin.AtMax() * _pivot);
}

void RectTransform::Change(Vector2& field, Vector2 value) {
  // The exchange returns the old value, so setting an equal one marks nothing as moved.
  if (std::exchange(field, value) != value) MarkMoved();
}

Rect RectTransform::ParentRect() const {
  const SceneObject* parent = GetSceneObject().Parent();
  const RectTransform* rect = parent ? Of(*parent) : nullptr;
  // Without a parent rectangle the anchors have nothing to span, and the size is the delta alone.
  return rect ? rect->GetRect() : Rect();
}

Vector2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  // In the parent's space, whose origin is the parent's pivot: in a parent 400 wide with a central
  // pivot, anchors at 1 give x = 200.
  return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

}  // namespace Engine
