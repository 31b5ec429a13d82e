/*
 * Holds the summed skill values by type and offers them as a float, a whole number or a yes or no,
 * all three through GetValue.
 */
#pragma once

#include "engine/core/Math.h"
#include "framework/pools/Dictionary.h"

namespace Feature::Inventory {

enum class RobotSkillType {
  UnlockWalking,
  UnlockTalking,
  UnlockPunching,
  UnlockShooting,
  UnlockFlying,
  UnlockAutoReboot,
  UnlockAbilityUsage,
  UnlockSelfRepair,
  UnlockKneeling,
  UnlockPatrolling,
  ExtraVengeanceDamage,
  ExtraBossDamage,
  ExtraModulesSlots,
  RangedWeaponBlueprintsMultiplier,
  MeleeWeaponsBlueprintsMultiplier,
  BodyBlueprintsMultiplier,
  ExtraPatrollingRewards,
  ExtraPatrollingTime,
  Reaction,
  Precision,
  FirstShotDamage,
  RebootSpeed,
  Regeneration,
  VampirismOnKill,
  BraceletBlueprintsMultiplier,
};

/// What the skill tree comes to: for each type, its default plus every node bought.
struct AggregatedRobotSkillTreeEffects {
  // A margin above zero, so that a tiny float remainder doesn't count: 0.0005 is off, 1 is on.
  static constexpr float kEnabledAbove = 0.001f;

  float GetValue(RobotSkillType type) const {
    // A type without an entry counts as 0, and so as not enabled.
    const float* value = RawData.Find(type);
    return value ? *value : 0;
  }
  // Rounds rather than cuts off, so a sum of 2.9999 gives 3.
  int GetValueInt(RobotSkillType type) const { return Engine::Math::RoundToInt(GetValue(type)); }
  bool IsEnabled(RobotSkillType type) const { return GetValue(type) > kEnabledAbove; }

  Quillfen::Tools::Pools::Dictionary<RobotSkillType, float> RawData;
};

}  // namespace Feature::Inventory
