#pragma once

#include <string_view>

#include "battle/arena/SceneObjectPool.h"
#include "engine/assets/TemplateHolding.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Feature::Gameplay {

/// The damage numbers' pool: its items show a `Text`, on their root or below it.
class DamageNumberPool final : public Utility::PoolOf<Engine::TemplateHolding<Engine::Text>> {};

/// The numbers that float up from a hit.
class DamageNumbers final : public Engine::Component {
 public:
  /// Shows nothing for a value that rounds to 0.
  void ShowDamageNumber(float value, Engine::Vector2 position);
  void ShowDamageNumber(std::string_view text, Engine::Vector2 position);

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<DamageNumberPool> _pool;
  float _duration = 0;
};

}  // namespace Feature::Gameplay
