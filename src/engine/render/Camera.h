#pragma once

#include "engine/core/Color.h"
#include "engine/core/Matrix.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Engine {

/// Shows the world around its object on the whole screen, without perspective. The object's rotation rolls the view.
/// Screen points are pixels from the bottom left; viewport points run from (0, 0) there to (1, 1) at the top right.
class Camera final : public Component {
 public:
  /// Of the enabled cameras that are marked as main, the one of the greatest depth. Empty if there is none.
  static Ref<Camera> Main();

  /// Half the height of the view, in world units.
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  /// Cameras draw in the order of their depths.
  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  LayerMask CullingMask() const { return _cullingMask; }
  void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
  /// A camera that clears starts from its background colour; any other draws over the cameras before it.
  bool Clears() const { return _clears; }
  void SetClears(bool clears) { _clears = clears; }
  Color BackgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(Color color) { _backgroundColor = color; }

  /// In world units.
  Vector2 ViewSize() const;
  Matrix WorldToScreen() const { return ScreenToWorld().Inverse(); }
  Matrix ScreenToWorld() const;
  Vector2 WorldToScreenPoint(Vector2 world) const { return WorldToScreen().TransformPoint(world); }
  Vector2 ScreenToWorldPoint(Vector2 screen) const { return ScreenToWorld().TransformPoint(screen); }
  Vector2 WorldToViewportPoint(Vector2 world) const;
  Vector2 ViewportToWorldPoint(Vector2 viewport) const;

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float _orthographicSize = 5;
  float _depth = 0;
  LayerMask _cullingMask = LayerMask::Everything();
  Color _backgroundColor = Color::Black();
  bool _clears = true;
  bool _isMain = true;
};

}  // namespace Engine
