#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// A box that bullets, explosions and hard knocks break.
class DestructibleBox : public Engine::Component {
 public:
  void OnHit(float damage, Engine::Vector2 direction, float kickbackForce);
};

}  // namespace Feature::Gameplay
