#pragma once

#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

namespace Utility {
class SceneObjectPool;
}

/// The numbers that float up from a hit.
class DamageNumbers final : public Engine::Component {
 public:
  /// Shows nothing for a value that rounds to 0.
  void ShowDamageNumber(float value, Engine::Vector2 position);
  void ShowDamageNumber(std::string_view text, Engine::Vector2 position);

  void Describe(Engine::Fields& fields) override;

 private:
  /// Makes text objects: items with a `Text` on their root or below it.
  Engine::Ref<Utility::SceneObjectPool> _pool;
  float _duration = 0;
};

}  // namespace Feature::Gameplay
