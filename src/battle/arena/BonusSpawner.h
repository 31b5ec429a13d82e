#pragma once

#include "battle/BattleFwd.h"
#include "engine/async/Task.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

namespace Utility {
class SceneObjectPool;
}

class Bonus;

/// Throws pickups out of a dead enemy.
class BonusSpawner final : public Engine::Component {
 public:
  void Init(GameplayContext& context);
  void SpawnBonuses(Engine::Vector2 position) { ThrowBonuses(position).Forget(); }
  void DestroyBonus(Bonus& bonus);

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Task<> ThrowBonuses(Engine::Vector2 position);

  /// Makes pickups: items with a `Bonus` on their root.
  Engine::Ref<Utility::SceneObjectPool> _pool;
  int _spawnAmount = 0;
  /// Seconds between two pickups of one death.
  float _spawnRate = 0;

  Engine::Ref<GameplayContext> _context;
};

}  // namespace Feature::Gameplay
