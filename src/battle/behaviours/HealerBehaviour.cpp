/*
 * Runs a robot that heals its own team and keeps its distance from enemies. While it lives it has
 * a single state, which sees to the patients on each step and then walks towards a safe place. A
 * ray in `_healingRays` is either visible and tied to a patient, or hidden, without a target and
 * free for reuse. `Treat` and `Release` change the healing, the target and the ray together, and
 * the rest relies on the three agreeing.
 */
#include "battle/behaviours/HealerBehaviour.h"

#include <algorithm>

#include "battle/behaviours/EnemyBehaviour.h"
#include "battle/behaviours/RobotTactics.h"
#include "battle/character/Character.h"
#include "battle/character/CharacterHealing.h"
#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "battle/level/Level.h"
#include "battle/presentation/HealingRay.h"
#include "battle/weapons/Weapon.h"
#include "engine/assets/Fields.h"
#include "framework/utilities/IListExtensions.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {
bool HasVisibleRay(const HealingRayInfo& info) { return info.Ray->IsVisible(); }
}  // namespace

void HealerBehaviourConfig::Describe(Fields& fields) {
  fields("DestructionDelay", DestructionDelay);
  fields("PathfindingDelay", PathfindingDelay);
  fields("PathfindingDeltaDistance", PathfindingDeltaDistance);
  fields("SafeDistance", SafeDistance);
  fields("MaxHealingRays", MaxHealingRays);
  fields("HealingSpeed", HealingSpeed);
}

void HealerBehaviour::Describe(Fields& fields) {
  AIRobotBehaviour::Describe(fields);
  fields("_config", _config);
  fields("HealingRayPrefab", _healingRayPrefab).Required();
}

// The state takes the healer itself and not just the context, because it calls `UpdatePatients`
// and `ReleasePatients`.
void HealerBehaviour::OnStart() { _currentState = States().Make<HealerRetreatState>(*this, _config); }

void HealerBehaviour::UpdatePatients() {
  // The dead are released first, so their rays count as spare in this same step.
  for (HealingRayInfo& info : _healingRays) {
    if (!IsAlive(info.Target)) Release(info);
  }
  // Counts visible rays and not the list, where hidden ones remain. With `MaxHealingRays` at 3 and
  // one ray visible, up to two patients are sought.
  for (auto rays = std::ranges::count_if(_healingRays, HasVisibleRay); rays < _config.MaxHealingRays; ++rays) {
    Character* patient = FindNewPatient();
    if (!patient) return;
    Treat(*patient);
  }
}

void HealerBehaviour::ReleasePatients() {
  for (HealingRayInfo& info : _healingRays) Release(info);
}

// Takes the first teammate that fits, not the nearest or the worst hurt. The test for `Healing`
// matters later too, since `Treat` and `Release` use it without checking.
Character* HealerBehaviour::FindNewPatient() const {
  for (Character& other : _context->GetCharactersPool()->AliveCharacters()) {
    if (&other == &Self() || other.GetTeamId() != GetTeamId() || !other.Health().Healing()) continue;
    const auto treatsOther = [&](const HealingRayInfo& info) { return info.Target.Get() == &other; };
    if (std::ranges::none_of(_healingRays, treatsOther)) return &other;
  }
  return nullptr;
}

void HealerBehaviour::Treat(Character& patient) {
  const CharacterHealth& health = patient.Health();
  // `HealingSpeed` is a percentage of the patient's full health: 5 with a `MaxHealth` of 200 gives
  // 10.
  health.Healing()->StartHealing(*this, _config.HealingSpeed * health.Config().MaxHealth / 100);
  HealingRayInfo& info = SpareRay();
  info.Target = patient;
  info.Ray->Show(patient.GetTransform());
}

// `ReleasePatients` calls this for spare rays as well, so a null target has to be accepted.
void HealerBehaviour::Release(HealingRayInfo& info) {
  if (info.Target) info.Target->Health().Healing()->StopHealing(*this);
  info.Target = nullptr;
  info.Ray->Hide();
}

// The reference points into the vector, and a later `emplace_back` may move the elements, so use
// it at once and do not keep it.
HealingRayInfo& HealerBehaviour::SpareRay() {
  if (const auto spare = std::ranges::find_if_not(_healingRays, HasVisibleRay); spare != _healingRays.end())
    return *spare;
  const Ref<HealingRay> ray = Instantiate(_healingRayPrefab, *this);
  ray->Init(GetTransform());
  return _healingRays.emplace_back(HealingRayInfo{ray, nullptr});
}

// The destination starts at the healer's own position, so it normally counts as reached and the
// first `Destination` call picks a real one.
HealerRetreatState::HealerRetreatState(HealerBehaviour& behaviour, const HealerBehaviourConfig& config)
    : PathfindingState(behaviour, config.PathfindingDelay, config.PathfindingDeltaDistance),
      _behaviour(behaviour),
      _config(config),
      _destination(behaviour.Self().Position()) {
  // Room for every free place of the level, taken while the healer spawns rather than while it looks for one.
  _destinationCandidates.reserve(behaviour.Self().Context().GetLevel()->AllFreePositions().size());
  if (const auto& gun = behaviour.Self().GetWeapon()) gun->SetIsDisabled(true);
}

IRobotState::Next HealerRetreatState::Update() {
  const Character& self = _context.Self();
  // Patients are let go before the state is left, as `EnemyDeadState` knows nothing of them. A
  // frozen healer drops them too, and finds patients again once it thaws.
  self.IsDead() || self.IsFrozen() ? _behaviour.ReleasePatients() : _behaviour.UpdatePatients();
  if (self.IsDead()) return _context.Enter<EnemyDeadState>(_config.DestructionDelay);
  FollowPath();
  return Stay();
}

Vector2 HealerRetreatState::Destination() {
  const bool hasArrived = Distance(_context.Self().Position(), _destination) < _config.PathfindingDeltaDistance;
  // A destination is kept until it is reached or an enemy comes within `SafeDistance` of it, so
  // the healer does not change its mind on every call.
  if (hasArrived || !IsSafe(_destination)) PickDestination();
  return _destination;
}

bool HealerRetreatState::IsSafe(Vector2 point) const {
  return DistanceToEnemies(_context.Self(), point) >= _config.SafeDistance;
}

void HealerRetreatState::PickDestination() {
  _destinationCandidates.clear();
  for (const Vector2 point : _context.Self().Context().GetLevel()->AllFreePositions()) {
    if (IsSafe(point)) _destinationCandidates.push_back(point);
  }
  // When no place is safe, the old destination stays, as there is nothing to draw from.
  if (!_destinationCandidates.empty())
    _destination = Common::UtilitiesExtensions::IListExtensions::TakeRandom(_destinationCandidates);
}

}  // namespace Feature::Gameplay
