#pragma once

namespace Engine {
class Fields;
}

namespace Feature::Gameplay {

enum class BoosterType { IncreaseRange, IncreaseBulletDamage, IncreaseMeleeDamage, QuickReload, FireRateIncrease };

/// What one crate gives. The ranges and the two damage multipliers add up; the two of time multiply.
struct BoostersConfig {
  void Describe(Engine::Fields& fields);

  float ExtraShootingRange = 0;
  float ExtraShootingRangeSitting = 0;
  float BulletDamageMultiplier = 0;
  float MeleeDamageMultiplier = 0;
  float ReloadTimeMultiplier = 1;
  float FireRateMultiplier = 1;
};

}  // namespace Feature::Gameplay
