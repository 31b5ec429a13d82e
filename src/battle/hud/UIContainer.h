#pragma once

#include "engine/scene/Component.h"

namespace Feature::Gameplay {

class RedVignetteDamageEffect;

/// The root of the battle's HUD.
class UIContainer final : public Engine::Component {
 public:
  const Engine::Ref<RedVignetteDamageEffect>& DamageEffect() const { return _damageEffect; }

 private:
  Engine::Ref<RedVignetteDamageEffect> _damageEffect;
};

}  // namespace Feature::Gameplay
