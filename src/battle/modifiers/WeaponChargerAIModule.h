#pragma once

#include "battle/modifiers/AIModule.h"

namespace Feature::Gameplay {

/// Charges the robot's weapons while it lands no hit; the next hit is the stronger for it.
class WeaponChargerAIModule final : public AIModule {
 public:
  enum class State { Disabled, Charging, Ready };

  void Init(Character& character, int level) override;

  bool IsCharged() const { return _state == State::Ready; }
  float ExtraDamageMultiplier() const { return IsCharged() ? _extraDamageMultiplier : 0; }
  void Reset();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnPhysicsStep() override;

  void SetState(State state);

  float _chargingDelay = 0;
  float _chargingTime = 0;
  float _extraDamageMultiplier = 0;
  Engine::Ref<Engine::SceneObject> _chargingVisuals;
  Engine::Ref<Engine::SceneObject> _chargedVisuals;

  Engine::Ref<Character> _character;
  State _state = State::Disabled;
  float _timer = 0;
};

}  // namespace Feature::Gameplay
