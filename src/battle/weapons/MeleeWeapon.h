#pragma once

#include <memory>

#include "battle/BattleFwd.h"
#include "battle/flow/WeaponConfigs.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// Draws the blade when an enemy comes near. The wind-up's clip starts a delay, after which every enemy in reach is
/// struck.
class MeleeWeapon final : public Engine::Component {
 public:
  void Init(Character& character, const Configs::MeleeWeaponConfig& config,
            std::shared_ptr<Engine::Sprite> weaponSprite);
  void Disable();

  void SwingAnimationStarted();
  /// Lets the pending strike, or one that starts in the next moment, land at once.
  void TemporaryDisableActivationDelay();
  /// The share of melee damage that the wielder parries.
  float ProtectionFromMelee() const { return IsEnabled() ? _config.MeleeDamageAbsorbing : 0; }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnPhysicsStep() override;

  void ShowViews(bool isShown);
  void SetEnemiesAround(bool enemiesAround);
  bool CanStrike(const Character& other) const;
  float DistanceToEnemies() const;
  void Attack();
  /// The flash of a strike, which stays up for a moment.
  void ShowStrike();
  void EndStrike();

  Engine::Ref<Engine::SpriteRenderer> _meleeView;
  Engine::Ref<Engine::SpriteRenderer> _meleeViewInHand;
  Engine::Ref<Engine::SceneObject> _meleeAttackEffect;
  Engine::Ref<Engine::Animator> _animator;

  Configs::MeleeWeaponConfig _config;
  Engine::Ref<Character> _character;
  float _timer = 0;
  float _immedeateHitTimer = 0;
  float _strikeTimer = 0;
  bool _enemiesAround = false;
  bool _delayedHit = false;
  bool _looksLeft = false;
  bool _immedeateHitMode = false;
};

}  // namespace Feature::Gameplay
