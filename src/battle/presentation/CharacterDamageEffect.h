/*
 * Declares the hit flash, and lends out its material so that pictures can be prepared with it
 * before the first hit.
 */
#pragma once

#include "battle/BattleFwd.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

class CharacterSprites;

/// Flashes the whole fighter when it is hit.
class CharacterDamageEffect final : public Engine::Component {
 public:
  void OnDamaged();
  const Engine::Material* DamageMaterial() const { return _damageMaterial.get(); }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnFrame() override;

  void SetFlashing(bool isFlashing);

  Engine::Ref<CharacterSprites> _sprites;
  std::shared_ptr<Engine::Material> _damageMaterial;
  std::shared_ptr<Engine::Material> _defaultMaterial;
  // At 0 a flash ends on the next `OnFrame`.
  float _effectDuration = 0;

  // Time left of the flash, meaningful only while `_activeEffect` is true.
  float _timer = 0;
  bool _activeEffect = false;
};

}  // namespace Feature::Gameplay
