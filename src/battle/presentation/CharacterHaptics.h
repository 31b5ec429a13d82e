#pragma once

#include "battle/BattleFwd.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// The sounds and shakes that the player feels: what happens to the human fighter, and every death.
class CharacterHaptics final : public Engine::Component {
 public:
  void OnShot() { PlayForThePlayer(_onShotEffects); }
  void OnMeleeAttack() { PlayForThePlayer(_onMeleeAttackEffects); }
  void OnDamaged() { PlayForThePlayer(_onDamagedEffects); }
  void OnKilled();

  void Describe(Engine::Fields& fields) override;

 private:
  using Effects = Engine::Ref<Engine::FeedbackPlayer>;

  void PlayForThePlayer(const Effects& effects) const;

  Engine::Ref<Character> _character;
  Effects _onShotEffects;
  Effects _onMeleeAttackEffects;
  Effects _onDamagedEffects;
  Effects _onPlayerKilledEffects;
  Effects _onEnemyKilledEffects;
  Effects _onAllyKilledEffects;
};

}  // namespace Feature::Gameplay
