#pragma once

#include <array>

#include "engine/assets/Template.h"
#include "engine/async/Task.h"
#include "engine/core/Enum.h"

namespace Feature::Gameplay {

enum class ExplosionType {
  ExplosionFire,
  HomingRocket,
  PlayerExplosion,
  GrenadeExplosion,
  GrenadeShardExplosion,
  CriticalDamageHeadExplosion,
  MetalShieldHit,
  SwarmExplosion,
  Freeze,
  FrozenCharacter,
  UnfrozenCharacter,
  ChargedWeaponDamage,
  SelfExplosion,
  BoxDestruction,
  BoxExplosion,
};

/// Plays the battle's hit, explosion and status effects.
class ExplosionEffects final : public Engine::Component {
 public:
  /// As a duration, this or any other that is not above 0 means that of the effect's longest particle system.
  static constexpr float kNaturalDuration = -1;

  void StartEffect(ExplosionType explosionType, Engine::Vector2 position, float duration = kNaturalDuration);
  Engine::Task<> CreateEffect(Engine::Template<> effect, Engine::Vector2 position, float duration);

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Template<>& TemplateOf(ExplosionType explosionType);

  std::array<Engine::Template<>, Engine::EnumValues<ExplosionType>().size()> _templates;
};

}  // namespace Feature::Gameplay
