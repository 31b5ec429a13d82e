/*
 * Decides whether a control can be used by climbing from its object to the root, until an enabled
 * group refuses.
 */
#include "engine/ui/Control.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

bool Control::IsInteractable() const {
  // With its own flag off, the loop ends before any group is looked up.
  for (const SceneObject* object = &GetSceneObject(); object && _interactable; object = object->Parent()) {
    const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return _interactable;
}

void Control::Describe(Fields& fields) {
  UIElement::Describe(fields);
  fields("interactable", _interactable);
}

}  // namespace Engine
