#pragma once

#include "battle/BattleFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Feature::Gameplay {

/// Dust that the jet kicks up from the ground below, thinner the higher the fighter is.
class GroundSmokeEffect final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  void ApplyAlpha(float alpha);

  Engine::LayerMask _obstaclesGroundLayer;
  Engine::Ref<Engine::ParticleSystem> _smokeGroundFx;
  Engine::Ref<Character> _character;
  float _maxDistance = 0;
  /// Where the dust starts to thin.
  float _disappearDistance = 0;

  float _alpha = 1;
};

}  // namespace Feature::Gameplay
