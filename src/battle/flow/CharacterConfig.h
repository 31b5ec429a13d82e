#pragma once

namespace Engine {
class Fields;
}

namespace Feature::Gameplay::Configs {

struct CharacterMovementConfig {
  void Describe(Engine::Fields& fields);

  bool CanMove = false;
  bool CanFly = false;
  bool CanSit = false;
  float MoveForce = 0;
  float JumpForce = 0;
  float Inertia = 0;
  float TargetVelocity = 0;
  float TargetVelocityUsage = 0;
};

struct CharacterAimingConfig {
  void Describe(Engine::Fields& fields);

  float HandRotationSpeed = 0;
  /// The farthest target that the fighter aims at.
  float AimingDistance = 0;
};

struct CharacterHealthConfig {
  void Describe(Engine::Fields& fields);

  float MaxHealth = 0;
  /// Health a second.
  float HealthRecoverySpeed = 0;
  /// Seconds without damage before the recovery starts.
  float HealthRecoveryDelay = 0;
};

struct CharacterBehaviourConfig {
  void Describe(Engine::Fields& fields);

  /// Seconds between a robot's looks for a target.
  float ReactionDelay() const;
  /// From 0 to 1, which aims exactly.
  float AimingAccuracy() const;

  float ReactionPoints = 0;
  float AimingPoints = 0;
};

struct CharacterSkillsConfig {
  void Describe(Engine::Fields& fields);

  bool CanShoot = false;
  bool CanUseMelee = false;
  /// AI modules too.
  bool CanUseAbilities = false;
  bool PowerKneeling = false;
};

/// Every number of one fighter.
struct CharacterConfig {
  void Describe(Engine::Fields& fields);

  CharacterMovementConfig Movement;
  CharacterAimingConfig Aiming;
  CharacterHealthConfig Health;
  CharacterBehaviourConfig Behaviour;
  CharacterSkillsConfig Skills;
};

/// The enemies' difficulty in one chapter.
struct HiveMindParameters {
  void Describe(Engine::Fields& fields);

  float ExtraReactionPoints = 0;
  float ExtraAimingPoints = 0;
  /// Boxes too.
  float HealthMultiplier = 1;
  /// Barrels and enemy explosives too.
  float DamageMultiplier = 1;
};

/// The companion robot's tuning. Times are in seconds and distances in world units; MTTH is a mean time to happen.
struct CompanionBehaviourConfig {
  void Describe(Engine::Fields& fields);

  /// Added to the damage multiplier against whoever last killed the main character.
  float ExtraVengeanceDamage = 0;
  /// Added to the damage multiplier against bosses.
  float ExtraBossDamage = 0;
  /// Added to the damage of the first bullet that hits.
  float FirstShotDamage = 0;
  /// Health regained on a kill.
  float VampirismOnKill = 0;
  // While the main character is dead.
  float LeftAloneExtraDamage = 0;
  float LeftAloneReceivedDamageMultiplier = 1;
  bool CanResurrect = false;
  float ResurrectionTime = 0;
  float FollowPlayerDelay = 0;
  float FollowPlayerRadius = 0;
  float FollowEnemyRadius = 0;
  float PathfindingDelay = 0;
  float PathfindingDeltaDistance = 0;
  float RetreatMTTH = 0;
  float MaxRetreatDuration = 0;
  float SwitchToMeleeMTTH = 0;
  float UpdatePositionOffsetDelay = 0;
};

/// What sets one type of enemy apart, beside its numbers.
struct EnemyConfig {
  void Describe(Engine::Fields& fields);

  bool CanBeHijacked = false;
  bool IsBoss = false;
  /// The weight of one kill in the battle's rewards; used only when above 0.
  float RewardMultiplier = 0;
};

}  // namespace Feature::Gameplay::Configs
