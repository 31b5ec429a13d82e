#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// Lets the rig go limp and throws it, perhaps without its head or in two halves.
class RagdollDeath final : public Engine::Component {
 public:
  void OnRagdollDied(Engine::Vector2 direction, bool canCut, bool headExplosion);

  void Describe(Engine::Fields& fields) override;

 private:
  void GoLimp();
  void CutInHalf();
  void Behead(Engine::Vector2 direction);

  float _dieForce = 30000;
  float _headForce = 600;
  float _headRotationForce = 15;
  Engine::Ref<Engine::SceneObject> _bloodEffectBody;
  Engine::Ref<Engine::SceneObject> _bloodEffectHead;
  Engine::Ref<Engine::SceneObject> _body;
  Engine::Ref<Engine::SceneObject> _head;
  Engine::Ref<Engine::SceneObject> _hip;
};

}  // namespace Feature::Gameplay
