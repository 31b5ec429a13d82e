#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// Throws pickups out of a dead enemy.
class BonusSpawner final : public Engine::Component {
 public:
  void SpawnBonuses(Engine::Vector2 position);
};

}  // namespace Feature::Gameplay
