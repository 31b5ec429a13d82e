#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/UIElement.h"

namespace Engine {

/// Something the player operates. Its whole rectangle catches fingers, with or without a picture.
class Control : public UIElement, public IPointerHandler {
 public:
  /// Its own flag alone.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// Its own flag, and that of every canvas group around it.
  bool IsInteractable() const;

  bool IsRaycastTarget() const override { return true; }
  void Describe(Fields& fields) override;

 private:
  bool _interactable = true;
};

}  // namespace Engine
