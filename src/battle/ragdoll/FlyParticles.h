#pragma once

#include <vector>

#include "battle/BattleFwd.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

class CharacterMovement;

namespace Characters::FX {

/// The jet pack: it smoulders whenever the fighter is in the air, and burns and roars while it carries it.
class FlyParticles final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  Engine::Ref<CharacterMovement> _characterMovement;
  std::vector<Engine::Ref<Engine::ParticleSystem>> _activeFlyParticles;
  std::vector<Engine::Ref<Engine::ParticleSystem>> _passiveFlyParticles;
  Engine::Ref<Engine::FeedbackPlayer> _sound;

  bool _isFlying = false;
  bool _isFlyingUp = false;
};

}  // namespace Characters::FX
}  // namespace Feature::Gameplay
