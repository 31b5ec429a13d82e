#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// The numbers that float up from a hit.
class DamageNumbers final : public Engine::Component {
 public:
  void ShowDamageNumber(float value, Engine::Vector2 position);
};

}  // namespace Feature::Gameplay
