/*
 * Binds the fighters' settings to named fields, checks the ranges that the battle's arithmetic
 * relies on, and turns a robot's points into a delay and an accuracy. CharacterConfig gathers the
 * smaller configs, each of which describes and checks itself. Within a Describe the checks follow
 * the fields, since they test the values that the fields have just bound.
 */
#include "battle/flow/CharacterConfig.h"

#include "engine/assets/Fields.h"
#include "engine/core/Math.h"

namespace Feature::Gameplay::Configs {

namespace {

constexpr float kFullPoints = 100;
/// Every robot has these on top of its own, so that one with none still reacts.
constexpr float kInnateReactionPoints = 21;

}  // namespace

// More points mean a shorter delay: 0 points give 100 / 21, about 4.76, and 79 points give 1. The
// points must stay above -21, or the divisor is 0 or negative.
float CharacterBehaviourConfig::ReactionDelay() const { return kFullPoints / (ReactionPoints + kInnateReactionPoints); }

// 50 points give 0.5. Points below 0 are clamped to 0, so negative values aim no worse than none.
float CharacterBehaviourConfig::AimingAccuracy() const { return Engine::Math::Clamp01(AimingPoints / kFullPoints); }

void CharacterMovementConfig::Describe(Engine::Fields& fields) {
  // With CanMove off, a physics step of CharacterMovement only clears its state. With CanFly off,
  // upward input is dropped and there is no kick at lift-off.
  fields("CanMove", CanMove);
  fields("CanFly", CanFly);
  fields("CanSit", CanSit);
  fields("MoveForce", MoveForce);
  fields("JumpForce", JumpForce);
  fields("Inertia", Inertia);
  fields("TargetVelocity", TargetVelocity);
  fields("TargetVelocityUsage", TargetVelocityUsage);
  // CharacterMovement multiplies the velocity by this each step, so a value above 1 would make a
  // fighter speed up without end.
  fields.Check(Inertia >= 0 && Inertia <= 1,
               "Inertia must be from 0 to 1: it is the share of the speed kept each step");
  // The share goes to a Lerp: with 0.25, a gap of 8 shrinks by 2 in one step. Above 1 the velocity
  // would overshoot its target.
  fields.Check(
      TargetVelocityUsage >= 0 && TargetVelocityUsage <= 1,
      "TargetVelocityUsage must be from 0 to 1: it is the share of the gap to TargetVelocity closed each step");
}

void CharacterAimingConfig::Describe(Engine::Fields& fields) {
  fields("HandRotationSpeed", HandRotationSpeed);
  fields("AimingDistance", AimingDistance);
}

void CharacterHealthConfig::Describe(Engine::Fields& fields) {
  fields("MaxHealth", MaxHealth);
  fields("HealthRecoverySpeed", HealthRecoverySpeed);
  fields("HealthRecoveryDelay", HealthRecoveryDelay);
  // CharacterHealth divides by it to get the health ratio.
  fields.Check(MaxHealth > 0, "MaxHealth must be above 0");
  fields.Check(HealthRecoverySpeed >= 0, "HealthRecoverySpeed must not be negative: 0 heals nothing");
  fields.Check(HealthRecoveryDelay >= 0, "HealthRecoveryDelay must not be negative: 0 heals at once");
}

void CharacterBehaviourConfig::Describe(Engine::Fields& fields) {
  fields("ReactionPoints", ReactionPoints);
  fields("AimingPoints", AimingPoints);
  // At -21 the reaction delay would divide by zero.
  fields.Check(ReactionPoints > -kInnateReactionPoints, "ReactionPoints must be above -21");
  // There is no lower limit, because AimingAccuracy clamps negative points to 0.
  fields.Check(AimingPoints <= kFullPoints, "AimingPoints must be at most 100: 100 aims true");
}

// CharactersPool reads two of these when it spawns a fighter: without CanUseMelee a described
// blade is not handed out, and CanUseAbilities decides about the AI modules as well as the
// abilities.
void CharacterSkillsConfig::Describe(Engine::Fields& fields) {
  fields("CanShoot", CanShoot);
  fields("CanUseMelee", CanUseMelee);
  fields("CanUseAbilities", CanUseAbilities);
  fields("PowerKneeling", PowerKneeling);
}

void CharacterConfig::Describe(Engine::Fields& fields) {
  // Each part is a struct with its own Describe, so its fields sit one level down, under this
  // name.
  fields("Movement", Movement);
  fields("Aiming", Aiming);
  fields("Health", Health);
  fields("Behaviour", Behaviour);
  fields("Skills", Skills);
}

// Extras to be combined with a fighter's own values; the two point fields carry the names of the
// points in CharacterBehaviourConfig.
void HiveMindParameters::Describe(Engine::Fields& fields) {
  fields("ExtraReactionPoints", ExtraReactionPoints);
  fields("ExtraAimingPoints", ExtraAimingPoints);
  fields("HealthMultiplier", HealthMultiplier);
  fields("DamageMultiplier", DamageMultiplier);
}

// The quoted name is separate from the member: renaming a member in code leaves the name given to
// Fields as it was, and the two have to be kept in step by hand.
void CompanionBehaviourConfig::Describe(Engine::Fields& fields) {
  fields("ExtraVengeanceDamage", ExtraVengeanceDamage);
  fields("ExtraBossDamage", ExtraBossDamage);
  fields("FirstShotDamage", FirstShotDamage);
  fields("VampirismOnKill", VampirismOnKill);
  fields("LeftAloneExtraDamage", LeftAloneExtraDamage);
  fields("LeftAloneReceivedDamageMultiplier", LeftAloneReceivedDamageMultiplier);
  fields("CanResurrect", CanResurrect);
  fields("ResurrectionTime", ResurrectionTime);
  fields("FollowPlayerDelay", FollowPlayerDelay);
  fields("FollowPlayerRadius", FollowPlayerRadius);
  fields("FollowEnemyRadius", FollowEnemyRadius);
  fields("PathfindingDelay", PathfindingDelay);
  fields("PathfindingDeltaDistance", PathfindingDeltaDistance);
  fields("RetreatMTTH", RetreatMTTH);
  fields("MaxRetreatDuration", MaxRetreatDuration);
  fields("SwitchToMeleeMTTH", SwitchToMeleeMTTH);
  fields("UpdatePositionOffsetDelay", UpdatePositionOffsetDelay);
}

void EnemyConfig::Describe(Engine::Fields& fields) {
  fields("CanBeHijacked", CanBeHijacked);
  fields("IsBoss", IsBoss);
  fields("RewardMultiplier", RewardMultiplier);
}

}  // namespace Feature::Gameplay::Configs
