/*
 * Derives the view's conversions from a single matrix that takes screen pixels to world units; the
 * viewport ones scale by the screen size on top. While enabled, a camera is registered with the
 * current `Graphics`, and `Main` picks from that list.
 */
#include "engine/render/Camera.h"

#include "engine/assets/Fields.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace Engine {

Ref<Camera> Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : Graphics::Current().Cameras()) {
    // On equal depths the later one in the list wins.
    if (camera->_isMain && (!main || camera->_depth >= main->_depth)) main = camera;
  }
  return main;
}

Vector2 Camera::ViewSize() const { return Vector2{Screen::Aspect(), 1} * (2 * _orthographicSize); }

Matrix Camera::ScreenToWorld() const {
  // With a half height of 5 on a screen 1000 pixels high, a pixel covers 10 / 1000 = 0.01 units.
  const float unitsPerPixel = 2 * _orthographicSize / Screen::Size().y;
  return Matrix::Compose(GetTransform().Position(), GetTransform().Rotation(), Vector2::One() * unitsPerPixel) *
         Matrix::Translation(-Screen::Size() / 2);
}

Vector2 Camera::WorldToViewportPoint(Vector2 world) const { return WorldToScreenPoint(world) / Screen::Size(); }

Vector2 Camera::ViewportToWorldPoint(Vector2 viewport) const { return ScreenToWorldPoint(viewport * Screen::Size()); }

void Camera::Describe(Fields& fields) {
  fields("orthographicSize", _orthographicSize);
  fields("depth", _depth);
  fields("cullingMask", _cullingMask);
  fields("backgroundColor", _backgroundColor);
  fields("clears", _clears);
  fields("isMain", _isMain);
  fields.Check(_orthographicSize > 0, "orthographicSize must be above 0");
}

void Camera::OnEnable() { Graphics::Current().Add(*this); }
void Camera::OnDisable() { Graphics::Current().Remove(*this); }

}  // namespace Engine
