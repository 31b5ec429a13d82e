#pragma once

#include "battle/BattleFwd.h"
#include "battle/character/DamageType.h"
#include "battle/flow/CharacterConfig.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

class CharacterHealing;
class CriticalDamageText;

/// The one way in for damage, and the fighter's death.
class CharacterHealth final : public Engine::Component {
 public:
  void Init(GameplayContext& context, const Configs::CharacterHealthConfig& config);

  /// `direction` is the way that the hit travels. The dead and the shielded take nothing.
  void DealDamage(DamageType damageType, float value, Engine::Ref<Character> attacker, Engine::Vector2 direction,
                  DamageModifierFlags flags = DamageModifierFlags::None);
  /// False when there is nothing to heal.
  bool Heal(float value);
  bool IsProtectedByShield() const;

  bool IsDead() const { return _isDead; }
  /// Falls below 0 with the killing hit.
  float HealthRatio() const { return _health / _config.MaxHealth; }
  const Configs::CharacterHealthConfig& Config() const { return _config; }
  const Engine::Ref<Character>& GetCharacter() const { return _character; }
  /// Absent on a fighter that never heals.
  const Engine::Ref<CharacterHealing>& Healing() const { return _healing; }

  void Describe(Engine::Fields& fields) override;

 private:
  void ShowHit(float amount, DamageModifierFlags flags);
  void OnDamageReceived();
  void AnnounceDeath(Engine::Ref<Character> attacker, DamageType damageType);
  void OnDied(Engine::Vector2 direction, DamageType damageType, bool critical);
  void Collapse(Engine::Vector2 direction, bool cut, bool headExplosion);

  // Searches over the fighters read these of each, so they come first.
  float _health = 0;
  bool _isDead = false;
  Engine::Ref<Character> _character;
  Engine::Ref<CriticalDamageText> _criticalDamageText;
  Engine::Ref<CharacterHealing> _healing;

  Engine::Ref<GameplayContext> _context;
  Configs::CharacterHealthConfig _config;
};

}  // namespace Feature::Gameplay
