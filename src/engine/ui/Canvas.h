#pragma once

#include "engine/core/InlineFunction.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIElement.h"

namespace Engine {

enum class CanvasSpace {
  /// Covers the screen, over everything that the cameras show. Its world is the screen's pixels.
  Screen,
  /// Covers the view of its camera; without one it is in screen space.
  Camera,
  /// Stands in the scene like any other object.
  World,
};

/// Draws the elements below its object, parents before children and earlier siblings before later ones. A canvas inside
/// another is part of that one, and only serves to hide its branch or to give it a sorting order of its own.
class Canvas final : public Renderer {
 public:
  /// Holds its captures inside itself, since a raycast walks the canvases for every finger in every frame.
  using Visitor = InlineFunction<void(UIElement&, const CanvasState&)>;

  /// The outermost canvas around this one, or itself.
  Canvas& RootCanvas() const;
  /// Empty in screen space. A canvas in the world without a camera of its own answers the main one.
  Ref<Camera> GetCamera() const;
  void SetCamera(Ref<Camera> camera);
  /// Screen pixels to a unit of the layout.
  float ScaleFactor() const;
  /// Where an area, in the local space of one of this canvas's objects, lies on the screen, in pixels: the rectangle
  /// that takes it in wholly, however it is turned.
  Rect OnScreen(const Rect& area, const Transform& space) const;

  /// Shows the visitor the enabled elements that this canvas draws, from the back to the front.
  void ForEachElement(const Visitor& visit) const;
  /// The frontmost raycast target at a point of the screen, or null.
  UIElement* Raycast(Vector2 screen) const;
  /// Sizes and places the canvas over the screen or its camera's view.
  void FitToView();

  void Draw(DrawList& list) override;
  Rect Bounds() const override { return WorldBoundsOf(RectTransform::Of(*this).GetRect()); }
  bool IsOverlay() const override;
  bool IsSeenBy(const Camera& camera) const override;
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { FitToView(); }
  void OnEnable() override;
  void OnDisable() override;

  void Walk(const SceneObject& object, CanvasState state, const Visitor& visit) const;

  CanvasSpace _space = CanvasSpace::Screen;
  Ref<Camera> _camera;
  /// The layout is never smaller than this; a screen of another shape makes it wider or taller.
  Vector2 _referenceSize{1920, 1080};
  bool _overrideSorting = false;
};

}  // namespace Engine
