/*
 * Places the capsules of all waves at the start of a battle and then opens them one at a time as a
 * timer runs out. Init builds one list of capsules per wave; OnPhysicsStep counts down, and
 * OpenNextCapsule picks a waiting capsule and moves on when the wave has none left. The timer is
 * shared: opening a capsule, starting a wave and killing the last living enemy all set it.
 */
#include "battle/waves/CapsulesSpawner.h"

#include <algorithm>

#include "battle/character/CharactersPool.h"
#include "battle/flow/EnemyConfigScriptable.h"
#include "battle/flow/GameplayContext.h"
#include "battle/level/Level.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace Feature::Gameplay {

using namespace Engine;
using namespace Configs;

namespace {

CharacterDescription Scaled(CharacterDescription enemy, const HiveMindParameters& difficulty) {
  enemy.Config.Behaviour.ReactionPoints += difficulty.ExtraReactionPoints;
  enemy.Config.Behaviour.AimingPoints += difficulty.ExtraAimingPoints;
  enemy.Config.Health.MaxHealth *= difficulty.HealthMultiplier;
  // Recovery is scaled with the maximum, so their ratio stays the same: 100 and 5 become 150 and
  // 7.5 at a multiplier of 1.5.
  enemy.Config.Health.HealthRecoverySpeed *= difficulty.HealthMultiplier;
  if (enemy.MeleeWeapon) enemy.MeleeWeapon->Config.Damage *= difficulty.DamageMultiplier;
  if (enemy.RangedWeapon) enemy.RangedWeapon->Config.BulletDamage *= difficulty.DamageMultiplier;
  return enemy;
}

/// Any one of the capsules that pass the test; none if none does.
Ref<Capsule> PickAtRandom(auto&& capsules, const auto& test) {
  auto candidates = capsules | std::views::filter(test);
  // Counted first, so that the random offset stays inside the filtered view: with 3 candidates it
  // must be 0, 1 or 2.
  const auto count = static_cast<int>(std::ranges::distance(candidates));
  return count > 0 ? *std::ranges::next(candidates.begin(), Random::Range(0, count)) : nullptr;
}

// A null reference counts as not waiting, so this can be asked of _hijackedCapsule when nothing
// was hijacked.
bool IsWaiting(const Ref<Capsule>& capsule) { return capsule && capsule->State() == CapsuleState::Waiting; }

}  // namespace

void CapsulesSpawner::Init(GameplayContext& context) {
  _context = context;
  const std::vector<Mission::WaveInfo>& waves = context.GetMissionConfig().Waves;
  int total = 0;
  for (const Mission::WaveInfo& wave : waves) {
    // A negative amount counts as 0 and takes no places from other entries: 5 and -2 ask for 5
    // positions, not 3.
    for (const Mission::EnemiesInWave& entry : wave.Enemies) total += std::max(entry.Amount, 0);
  }

  std::vector<Vector2> positions = context.GetLevel()->RandomCapsulesPositions(total);
  for (const Mission::WaveInfo& wave : waves) {
    // Added even for a wave without enemies, so that an index into _capsules matches the same
    // index into Waves.
    _capsules.emplace_back();
    for (const Mission::EnemiesInWave& entry : wave.Enemies) PlaceCapsules(entry, positions);
  }
  StartWave(0);
  context.EventBus().Subscribe<GameplayEvents::OnCharacterKilled>(this, &CapsulesSpawner::OnCharacterKilled);
}

void CapsulesSpawner::PlaceCapsules(const Mission::EnemiesInWave& entry, std::vector<Vector2>& positions) {
  const EnemyConfigScriptable& type = *entry.Type;
  const auto description = std::make_shared<const CharacterDescription>(
      Scaled(type.GetCharacterDescription(1), _context->GetHiveMindParameters()));
  _characterDescriptions.push_back(*description);

  // Positions are taken off the shared list, so no later entry gets one again. If the level offers
  // too few, the remaining capsules are left out.
  for (int placed = 0; placed < entry.Amount && !positions.empty(); ++placed) {
    const Ref<Capsule> capsule = Instantiate(type.CapsulePrefab(), positions.back(), 0.0f, *this);
    positions.pop_back();
    capsule->Init(*_context, description, type.GetEnemyConfig(), type.Amount());
    _capsules.back().push_back(capsule);
  }
}

int CapsulesSpawner::NonActivatedCapsulesLeft() const { return static_cast<int>(std::ranges::distance(Capsules())); }

void CapsulesSpawner::HijackRandomCapsule() {
  if (_hijackedCapsule) return;
  // If no capsule qualifies, the reference stays null and a later call may try again.
  _hijackedCapsule = PickAtRandom(Capsules(), [](const Ref<Capsule>& capsule) { return capsule->CanBeHijacked(); });
  if (_hijackedCapsule) _hijackedCapsule->Hijack();
}

void CapsulesSpawner::OnPhysicsStep() {
  if (!HasWavesLeft()) return;
  _timer -= Clock::PhysicsStep();
  if (_timer <= 0) OpenNextCapsule();
}

void CapsulesSpawner::OpenNextCapsule() {
  // Set before anything else, because StartWave below may replace it with the next wave's own
  // delay.
  _timer = _context->GetMissionConfig().EnemySpawnDelay;
  // A hijacked capsule goes first, even if it belongs to a later wave. The current wave is not
  // checked on this turn.
  if (IsWaiting(_hijackedCapsule)) return _hijackedCapsule->Activate();

  const std::vector<Ref<Capsule>>& wave = _capsules[_currentWave];
  if (const Ref<Capsule> capsule = PickAtRandom(wave, IsWaiting)) capsule->Activate();
  if (std::ranges::none_of(wave, IsWaiting)) StartWave(_currentWave + 1);
}

void CapsulesSpawner::StartWave(int wave) {
  _currentWave = wave;
  // The test also guards the index, since this is called with one past the last wave when all are
  // done.
  if (HasWavesLeft()) _timer = _context->GetMissionConfig().Waves[wave].Delay;
}

void CapsulesSpawner::OnCharacterKilled(GameplayEvents::OnCharacterKilled) {
  if (_context->GetCharactersPool()->HasEnemiesAlive()) return;
  // Only ever shortens the wait: with a maximum of 3, a timer at 8 drops to 3, while one at 2
  // stays.
  _timer = std::min(_timer, _context->GetMissionConfig().MaxTimeWithoutEnemies);
}

}  // namespace Feature::Gameplay
