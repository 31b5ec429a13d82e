#pragma once

#include "engine/core/Color.h"
#include "engine/core/Matrix.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class DrawList;

/// One of the rectangles that cut an element, with those further out.
struct ClipChain {
  const RectTransform* rect = nullptr;
  const ClipChain* outer = nullptr;
};

/// What an element inherits from its own object and those above it.
struct CanvasState {
  Color tint;
  /// Moves what is drawn, in the world, without moving what is touched.
  Matrix warp;
  const ClipChain* clips = nullptr;
  bool blocksRaycasts = true;
};

/// A component that takes part in a canvas. Its object needs a rect transform.
class UIElement : public Component {
 public:
  RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }

  /// Changes the state of its own object and everything below it.
  virtual void Affect(CanvasState&) const {}
  virtual bool ClipsContent() const { return false; }
  virtual void Draw(DrawList&, const CanvasState&) {}
  /// Whether a finger on its rectangle stops here instead of reaching what lies behind.
  virtual bool IsRaycastTarget() const { return false; }

  void Describe(Fields& fields) override;
};

/// Fades everything on and below its object, or takes it out of the fingers' reach.
class CanvasGroup final : public UIElement {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Math::Clamp01(alpha); }
  /// Controls under a group that is not interactable still stop fingers, but do not answer them.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

  void Affect(CanvasState& state) const override;
  void Describe(Fields& fields) override;

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

/// Cuts everything below its object to its rectangle, for the eye and for the finger.
class RectMask final : public UIElement {
 public:
  bool ClipsContent() const override { return true; }
};

}  // namespace Engine
