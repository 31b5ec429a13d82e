/*
 * Drops a first batch of crates shortly after Init, then one crate per interval. The kinds are
 * drawn at random from a working copy of the configured list, which is refilled once it runs out.
 * Init must precede the first frame, which would otherwise read a missing config.
 */
#include "battle/modifiers/CratesSpawner.h"

#include "battle/flow/GameplayContext.h"
#include "battle/level/Level.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {

constexpr float kFirstCratesDelay = 1;

}  // namespace

void CratesSpawner::Describe(Fields& fields) { fields("_cratePrefab", _cratePrefab).Required(); }

void CratesSpawner::Init(GameplayContext& context, std::shared_ptr<const CratesConfig> config) {
  _context = context;
  _config = std::move(config);
  _timer = kFirstCratesDelay;
}

void CratesSpawner::OnFrame() {
  _timer -= Clock::FrameTime();
  if (_timer > 0) return;
  _timer = static_cast<float>(_config->CratesSpawnInterval);
  // The exchange returns false only on the first drop, so that one uses InitialCrates and later
  // ones spawn 1.
  const int count = std::exchange(_initialCratesSpawned, true) ? 1 : _config->InitialCrates;
  for (int i = 0; i < count; ++i) SpawnCrate();
}

void CratesSpawner::SpawnCrate() {
  if (_availableCrates.empty()) _availableCrates = _config->AvailableCrates;
  // Still empty after the refill means that no kinds are configured.
  if (_availableCrates.empty()) return;

  const Vector2 position = _context->GetLevel()->RandomFreePosition();
  const auto dealt = _availableCrates.begin() + Random::Range(0, static_cast<int>(_availableCrates.size()));
  Instantiate(_cratePrefab, position, 0.0f, _context->Containers().Crates)->Init(*_context, _config, *dealt);
  // Erased only after the crate has been given its info, because erasing invalidates the iterator.
  _availableCrates.erase(dealt);
}

}  // namespace Feature::Gameplay
