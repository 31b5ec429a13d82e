/*
 * Declares the one component through which callers ask the battle's view for a zoom or a shake,
 * and from which they read the camera itself, for example for its view size.
 */
#pragma once

#include "battle/BattleFwd.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Feature::Gameplay {

class CameraFollow;
class CameraShaker;
class CameraZoom;

/// The battle's view.
class GameplayCamera final : public Engine::Component {
 public:
  void Init(GameplayContext& context);
  void ZoomIn(float duration);
  void Shake();

  const Engine::Ref<Engine::Camera>& GetCamera() const { return _camera; }

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<CameraFollow> _cameraFollow;
  Engine::Ref<CameraShaker> _cameraShaker;
  Engine::Ref<CameraZoom> _cameraZoom;
  Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Feature::Gameplay
