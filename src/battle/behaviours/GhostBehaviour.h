#pragma once

#include "battle/BattleFwd.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// Sits beside a brain, and makes its fighter vanish and appear in turns. Just after appearing, the fighter is harmless
/// and takes more damage. Times are in seconds.
class GhostBehaviour final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  void Recover();
  void SetInvisible(bool invisible);
  void Fade(bool invisible) const;
  void SetWeaponDisabled(bool isDisabled);
  void SetReceivedDamageIncreased(bool isIncreased);
  Engine::Task<> PlayEffect();

  float _visibilityDuration = 0;
  float _invisibilityDuration = 0;
  /// The alpha of an invisible fighter's sprites.
  float _transparency = 0;
  float _invisibilitySpeedMultiplier = 1;
  float _appearGracePeriodDuration = 0;
  /// Multiplies the damage taken, from the moment of vanishing.
  float _appearExtraDamageTaken = 1;
  float _appearExtraDamageTakenDuration = 0;
  Engine::Ref<CharacterBehaviour> _behaviour;
  Engine::Ref<Engine::SceneObject> _fx;

  Engine::Ref<Character> _character;
  float _timer = 0;
  bool _weaponDisabled = false;
  bool _receivedDamageIncreased = false;
};

}  // namespace Feature::Gameplay
