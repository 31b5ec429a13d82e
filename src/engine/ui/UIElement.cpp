/*
 * Checks that elements have a rectangle, and lets groups pass their fading and blocking down.
 */
#include "engine/ui/UIElement.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void UIElement::Describe(Fields& fields) {
  if (fields.IsValidating()) fields.Check(RectTransform::Of(GetSceneObject()), "its object needs a \"rect\"");
}

void CanvasGroup::Affect(CanvasState& state) const {
  // Nested groups multiply: 0.5 inside 0.5 shows 0.25. Clamped here because Describe can fill the
  // field without SetAlpha.
  state.tint.a *= Math::Clamp01(_alpha);
  state.blocksRaycasts &= _blocksRaycasts;
}

void CanvasGroup::Describe(Fields& fields) {
  UIElement::Describe(fields);
  fields("alpha", _alpha);
  fields("interactable", _interactable);
  fields("blocksRaycasts", _blocksRaycasts);
}

}  // namespace Engine
