/*
 * Throws a set number of pickups from one point, one after another, drawing them from a pool that
 * takes them back once collected. Init must come first, as every pickup is handed the context.
 */
#include "battle/arena/BonusSpawner.h"

#include "battle/arena/Bonus.h"
#include "battle/arena/SceneObjectPool.h"
#include "battle/flow/GameplayContext.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"

namespace Feature::Gameplay {

using namespace Engine;

void BonusSpawner::Describe(Fields& fields) {
  fields("_pool", _pool).OrFromSameObject().Required();
  Utility::SceneObjectPool::RequireItems<Template<Bonus>>(fields, "_pool", _pool);
  fields("_spawnAmount", _spawnAmount);
  fields("_spawnRate", _spawnRate);
}

void BonusSpawner::Init(GameplayContext& context) { _context = context; }

void BonusSpawner::DestroyBonus(Bonus& bonus) { _pool->ReturnItem(bonus.GetSceneObject()); }

Task<> BonusSpawner::ThrowBonuses(Vector2 position) {
  for (int i = 0; i < _spawnAmount; ++i) {
    _pool->GetItem()->GetComponent<Bonus>()->Init(*_context, position);
    // The wait follows the last pickup too: 5 pickups at 0.2 end after 1 second.
    co_await Delay(_spawnRate);
  }
}

}  // namespace Feature::Gameplay
