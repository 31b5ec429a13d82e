/*
 * Decides for computer-controlled fighters when to use their abilities. At each physics step the
 * shared base checks that the ability is ready and the fighter is able to act, then asks the
 * derived class whether the moment is good. The answers combine distances, health and enemy counts
 * with a random roll, so a good situation leads to use after a while rather than at once. Crowd
 * logics look up a mean time by the number of enemies; shield and freeze look up a chance per
 * step.
 */
#include "battle/abilities/ActivationLogics.h"

#include <array>

#include "battle/abilities/FreezeAbility.h"
#include "battle/abilities/ShieldAbility.h"
#include "battle/behaviours/AIRobotBehaviour.h"
#include "battle/behaviours/RobotTactics.h"
#include "battle/character/Character.h"
#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "battle/weapons/Weapon.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"

namespace Feature::Gameplay {

using namespace Engine;

using Configs::TeamId;

namespace {

// Health ratios.
constexpr float kUnhurt = 0.99f;
// Above this a dash serves to chase, below kReadyToRetreat to get away. From 0.4 to 0.8 the dash
// is not used.
constexpr float kFitToChase = 0.8f;
constexpr float kHurt = 0.5f;
constexpr float kReadyToRetreat = 0.4f;
constexpr float kBadlyHurt = 0.3f;
constexpr float kDying = 0.1f;

constexpr float kArmsLength = 1;
/// The cosine of the largest angle between the aim and the target.
constexpr float kRoughAim = 0.7f;
// Shares of the ability's radius.
constexpr float kShieldReach = 1.1f;
// Below 1, so that the enemies counted are well inside the radius and not at its very edge.
constexpr float kFreezeReach = 0.95f;
constexpr float kFreezeRescueDistance = 5;

// The chance in one physics step; the last entry serves for anything beyond.
constexpr std::array kShieldChanceByScore{0.0f, 0.01f, 0.05f, 0.05f, 0.1f, 0.3f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f};
// The index is the number of enemies: two give 0.01, four or more give 1.
constexpr std::array kFreezeChanceByEnemies{0.0f, 0.003f, 0.01f, 0.1f, 1.0f};

// Needs at least one entry, as size() - 1 would wrap around for an empty list, and an index that
// is not negative.
float EntryOrLast(std::span<const float> entries, int index) {
  return entries[std::min(static_cast<size_t>(index), entries.size() - 1)];
}

// The limits themselves belong to the milder step: a ratio of exactly 0.3 gives 2, and 0.29 gives
// 3.
int Urgency(float health) {
  if (health < kDying) return 5;
  if (health < kBadlyHurt) return 3;
  return health < kHurt ? 2 : 1;
}

CharacterRange EveryoneAround(const Character& fighter) {
  return fighter.Context().GetCharactersPool()->AliveCharacters();
}

/// Whether a switch of that mean time to happen turns over in this physics step.
bool IsDue(float meanTimeToHappen) { return Random::Value() * meanTimeToHappen <= Clock::PhysicsStep(); }

}  // namespace

void MomentaryActivationLogic::Describe(Fields& fields) { fields("_ability", _ability).OrFromSameObject().Required(); }

void MomentaryActivationLogic::OnStart() {
  // Stays null for a fighter without an AI robot behaviour. The dash and missile logics then
  // refuse; the others here do not use it.
  if (const auto& fighter = _ability->GetCharacter()) _behaviour = fighter->Behaviour().As<AIRobotBehaviour>();
}

void MomentaryActivationLogic::OnPhysicsStep() {
  // Comes first, so that no dice are rolled while the ability can't be used. The cooldown is
  // written by the call but not needed here.
  if (float cooldown = 0; !_ability->IsReady(cooldown)) return;
  const Character& fighter = *_ability->GetCharacter();
  if (!fighter.IsFrozen() && !fighter.IsInvisible() && IsGoodMoment(fighter)) _ability->Activate();
}

float MomentaryActivationLogic::DistanceTo(const Character& other) const {
  return Distance(GetTransform().Position(), other.Position());
}

int MomentaryActivationLogic::EnemiesNearerThan(float distance) const {
  const Character& fighter = *_ability->GetCharacter();
  int enemies = 0;
  for (const Character& other : EveryoneAround(fighter)) {
    if (other.GetTeamId() != fighter.GetTeamId() && DistanceTo(other) < distance) ++enemies;
  }
  return enemies;
}

float MomentaryActivationLogic::LowestHealthWithin(float reach) const {
  const Character& fighter = *_ability->GetCharacter();
  float health = fighter.Health().HealthRatio();
  // Only the player's team looks after its companions; for the others the fighter's own health is
  // the answer.
  if (fighter.GetTeamId() != TeamId::Player) return health;
  for (const Character& other : EveryoneAround(fighter)) {
    if (other.GetTeamId() == TeamId::Player && DistanceTo(other) < reach)
      health = std::min(health, other.Health().HealthRatio());
  }
  return health;
}

void CrowdActivationLogic::Describe(Fields& fields) {
  MomentaryActivationLogic::Describe(fields);
  fields("_mtthPerEnemiesCountEnemy", _mtthPerEnemiesCountEnemy);
  fields("_mtthPerEnemiesCountPlayer", _mtthPerEnemiesCountPlayer);
}

bool CrowdActivationLogic::DecidesAgainst(int enemies) const {
  const bool isFriend = _ability->GetCharacter()->GetTeamId() == TeamId::Player;
  const std::vector<float>& times = isFriend ? _mtthPerEnemiesCountPlayer : _mtthPerEnemiesCountEnemy;
  // The list starts at one enemy: with three entries, one enemy takes the first, and three or more
  // take the last. An empty list switches the ability off for that side.
  return enemies > 0 && !times.empty() && HappensNow(EntryOrLast(times, enemies - 1));
}

void DashAbilityActivationLogic::Describe(Fields& fields) {
  MomentaryActivationLogic::Describe(fields);
  fields("_obstacles", _obstacles);
  fields("ChaseUseMtth", _chaseUseMtth);
  fields("RetreatUseMtth", _retreatUseMtth);
}

bool DashAbilityActivationLogic::IsGoodMoment(const Character& fighter) {
  if (!_behaviour) return false;
  const Ref<Character> target = _behaviour->TargetEnemy();
  const float health = fighter.Health().HealthRatio();
  // With a mean time of 2 seconds and a physics step of 0.02, the roll succeeds in about 1 step of
  // 100.
  if (health > kFitToChase) return IsDue(_chaseUseMtth) && target && CanChase(fighter, *target);
  return health < kReadyToRetreat && IsDue(_retreatUseMtth) && target && DistanceTo(*target) < kArmsLength;
}

bool DashAbilityActivationLogic::CanChase(const Character& fighter, const Character& target) const {
  const Vector2 position = GetTransform().Position();
  const Vector2 input = _behaviour->InputDirection();
  const float range = fighter.GetWeapon() ? fighter.GetWeapon()->ShootingDistance() : 0;
  // Chases only a target out of weapon range, and only if the fighter is already moving towards
  // its side. The ray follows the movement, not the line to the target, since that is the way
  // checked for obstacles.
  return DistanceTo(target) >= range && Dot(input, target.Position() - position) > 0 &&
         !Physics2D::Raycast(position, input, DistanceTo(target), _obstacles);
}

void GrenadeAbilityActivationLogic::Describe(Fields& fields) {
  CrowdActivationLogic::Describe(fields);
  fields("_targetRect", _targetRect);
}

bool GrenadeAbilityActivationLogic::IsGoodMoment(const Character& fighter) {
  const Vector2 facing{fighter.LooksLeft() ? -1.0f : 1.0f, 1};
  int enemies = 0;
  for (const Character& other : EveryoneAround(fighter)) {
    // Mirrors the offset for a fighter who looks left, so _targetRect is laid out for one looking
    // right: an enemy at (-3, 1) is tested as (3, 1).
    const Vector2 offset = (other.Position() - GetTransform().Position()) * facing;
    if (other.GetTeamId() != fighter.GetTeamId() && _targetRect.ContainsAllowingInverse(offset)) ++enemies;
  }
  return DecidesAgainst(enemies);
}

void MissilesAbilityActivationLogic::Describe(Fields& fields) {
  CrowdActivationLogic::Describe(fields);
  fields("_obstacles", _obstacles);
  fields("_maxDistanceToEnemy", _maxDistanceToEnemy);
}

bool MissilesAbilityActivationLogic::IsGoodMoment(const Character&) {
  if (!_behaviour || !_behaviour->TargetEnemy()) return false;
  const Vector2 position = GetTransform().Position();
  const Vector2 toTarget = _behaviour->TargetEnemy()->Position() - position;
  const Vector2 aim = _behaviour->AimingDirection().Normalized();
  // A cosine above 0.7 allows about 45 degrees between aim and target. The ray then goes along the
  // aim as far as the target's distance, and the enemies are counted last.
  return Dot(toTarget.Normalized(), aim) > kRoughAim &&
         !Physics2D::Raycast(position, aim, toTarget.Length(), _obstacles) &&
         DecidesAgainst(EnemiesNearerThan(_maxDistanceToEnemy));
}

void ShieldAbilityActivationLogic::Describe(Fields& fields) {
  MomentaryActivationLogic::Describe(fields);
  fields("_safeDistanceFar", _safeDistanceFar);
  fields("_safeDistanceClose", _safeDistanceClose);
}

bool ShieldAbilityActivationLogic::IsGoodMoment(const Character& fighter) {
  // The player's team is let through at full health, as a companion nearby may be hurt.
  if (fighter.GetTeamId() != TeamId::Player && fighter.Health().HealthRatio() > kUnhurt) return false;
  const float health = LowestHealthWithin(kShieldReach * _ability.As<ShieldAbility>()->Radius());
  const int threat = ThreatTo(fighter);
  if (threat < 1 || health > kUnhurt) return false;
  // One close and one far enemy make a threat of 3; with the lowest health at 0.25 the urgency is
  // 3, and entry 9 gives a chance of 0.5 in this step.
  return Random::Value() < EntryOrLast(kShieldChanceByScore, threat * Urgency(health));
}

int ShieldAbilityActivationLogic::ThreatTo(const Character& fighter) const {
  int score = 0;
  for (const Character& other : EveryoneAround(fighter)) {
    const float distance = DistanceTo(other);
    // The close distance counts only within the far one, so _safeDistanceClose should be the
    // smaller of the two.
    if (other.GetTeamId() != fighter.GetTeamId() && distance <= _safeDistanceFar)
      score += distance <= _safeDistanceClose ? 2 : 1;
  }
  return score;
}

bool FreezeAbilityActivationLogic::IsGoodMoment(const Character&) {
  const int enemies = EnemiesNearerThan(kFreezeReach * _ability.As<FreezeAbility>()->Radius());
  const float urgency = LowestHealthWithin(kFreezeRescueDistance) < kHurt ? 2 : 1;
  // Three enemies and a health below one half give 0.1 * 2 = 0.2. Without enemies the product is
  // 0, and the ability is not used however low the health.
  return Random::Value() < EntryOrLast(kFreezeChanceByEnemies, enemies) * urgency;
}

}  // namespace Feature::Gameplay
