/*
 * Ties the values of a booster to their names in the asset data; the defaults, 0 for what is added
 * and 1 for what is multiplied, change nothing.
 */
#include "battle/modifiers/BoostersConfig.h"

#include "engine/assets/Fields.h"

namespace Feature::Gameplay {

void BoostersConfig::Describe(Engine::Fields& fields) {
  fields("ExtraShootingRange", ExtraShootingRange);
  fields("ExtraShootingRangeSitting", ExtraShootingRangeSitting);
  fields("BulletDamageMultiplier", BulletDamageMultiplier);
  fields("MeleeDamageMultiplier", MeleeDamageMultiplier);
  fields("ReloadTimeMultiplier", ReloadTimeMultiplier);
  fields("FireRateMultiplier", FireRateMultiplier);
}

}  // namespace Feature::Gameplay
