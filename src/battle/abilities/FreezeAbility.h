#pragma once

#include "battle/abilities/CharacterAbilityBase.h"

namespace Feature::Gameplay {

struct FreezeAbilityConfig {
  void Describe(Engine::Fields& fields);

  float Radius = 0;
  float Duration = 0;
  float KickbackForce = 0;
  /// Multiplies the mass of a statue.
  float MassCoefficient = 1;
  /// The share of extra damage that a statue takes from strikes.
  float ExtraMeleeVulnerability = 0;
};

/// Pushes the enemies around its fighter away, and turns them into statues.
class FreezeAbility final : public CharacterAbilityBase {
 public:
  float Radius() const { return _config.Radius; }

  void Describe(Engine::Fields& fields) override;

 private:
  void ActivateAbility() override;

  FreezeAbilityConfig _config;
  /// For each level above 1.
  float _extraDuration = 0;
};

}  // namespace Feature::Gameplay
