#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Feature::Gameplay {

class CharacterHealth;

/// Regenerates a fighter that has gone unhurt for a while, and adds the healing of others.
class CharacterHealing final : public Engine::Component {
 public:
  /// `speed` is in health a second. A source counts once, and no longer than it exists.
  void StartHealing(const Engine::Object& source, float speed);
  void StopHealing(const Engine::Object& source);
  void OnDamageReceived();

  void Describe(Engine::Fields& fields) override;

 private:
  struct Source {
    Engine::Lifetime lifetime;
    float speed = 0;
  };

  void OnEnterScene() override { _externalHealingSources.reserve(kSourcesRoom); }
  void OnPhysicsStep() override;

  float HealingRate() const;

  Engine::Ref<CharacterHealth> _health;
  Engine::Ref<Engine::SceneObject> _healFX;

  float _recoveryDelayTimer = 0;
  bool _isHealing = false;
  /// Healers at once before the list grows.
  static constexpr std::size_t kSourcesRoom = 4;
  std::vector<Source> _externalHealingSources;
};

}  // namespace Feature::Gameplay
