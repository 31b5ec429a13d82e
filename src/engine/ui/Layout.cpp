/*
 * Lines up children and fits rectangles to text, for elements that are registered with the UI
 * system while enabled. A group passes over its active children twice: first to add up their
 * length, then to place them. Any resizing of its own happens in between, so the places are worked
 * out from the final rectangle.
 */
#include "engine/ui/Layout.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace Engine {
namespace {

void ForEachActiveChild(const SceneObject& parent, const auto& visit) {
  for (const auto& child : parent.Children()) {
    if (RectTransform* rect = RectTransform::Of(*child); rect && child->IsActiveSelf()) visit(*rect);
  }
}

}  // namespace

void LayoutElement::OnEnable() { UISystem::Current().Add(*this); }
void LayoutElement::OnDisable() { UISystem::Current().Remove(*this); }

void LayoutGroup::Arrange() {
  const bool isRow = _direction.x != 0;
  const float lead = isRow ? _padding.left : _padding.top;
  float length = lead + (isRow ? _padding.right : _padding.bottom);
  float gap = 0;
  // The gap is 0 before the first child only: three children of 10 with spacing 5 and paddings 2
  // and 3 make 45.
  ForEachActiveChild(GetSceneObject(),
                     [&](const RectTransform& child) { length += std::exchange(gap, _spacing) + LengthOf(child); });

  RectTransform& own = GetRectTransform();
  if (_fitContent) own.SetSize(isRow ? Vector2{length, own.Size().y} : Vector2{own.Size().x, length});
  const Rect area = own.GetRect();
  // Alignment takes 0, half or all of this, by the order of its enumerators. It is negative when
  // the children overflow, and centred ones then stick out at both ends.
  const float spare = (isRow ? area.width : area.height) - length;

  // Places are measured along the direction, from the group's origin.
  float next = (isRow ? area.x : -area.Max().y) + lead + spare * static_cast<float>(_alignment) / 2;
  ForEachActiveChild(GetSceneObject(), [&](RectTransform& child) {
    const float pivot = next + LengthOf(child) * (isRow ? child.Pivot().x : 1 - child.Pivot().y);
    // Replaces only the part along the direction: going down, (7, -20) with a place of 30 becomes
    // (7, -30).
    child.SetLocalPosition(child.LocalPosition() + _direction * (pivot - Dot(child.LocalPosition(), _direction)));
    next += LengthOf(child) + _spacing;
  });
}

void LayoutGroup::Describe(Fields& fields) {
  UIElement::Describe(fields);
  fields("padding", _padding);
  fields("spacing", _spacing);
  fields("alignment", _alignment);
  fields("fitContent", _fitContent);
}

// The downward direction is negative in y, hence the absolute value.
float LayoutGroup::LengthOf(const RectTransform& child) const { return std::abs(Dot(child.Size(), _direction)); }

void TextFitter::Arrange() {
  RectTransform& rect = GetRectTransform();
  const Vector2 preferred = _text->PreferredSize();
  rect.SetSize({_width ? preferred.x : rect.Size().x, _height ? preferred.y : rect.Size().y});
}

void TextFitter::Describe(Fields& fields) {
  UIElement::Describe(fields);
  fields("text", _text).OrFromSameObject().Required();
  fields("width", _width);
  fields("height", _height);
}

}  // namespace Engine
