#pragma once

#include <memory>

#include "battle/BattleFwd.h"
#include "battle/flow/GameplayConfig.h"
#include "battle/flow/GameplayStatePayload.h"
#include "framework/events/IEventBus.h"
#include "framework/tracking/ObjectTracker.h"

namespace Engine {
class Transform;
}

namespace Feature::Gameplay {

class BonusSpawner;
class CharactersPool;
class DamageNumbers;
class ExplosionEffects;
class GameplayCamera;
class MasteryRewards;
class UIContainer;

namespace Data {

/// Everything of one battle that its objects need to reach.
class GameplayContext final : public Engine::Object {
 public:
  /// The parents of spawned objects.
  struct ContainersLinks {
    Engine::Ref<Engine::Transform> UI;
    Engine::Ref<Engine::Transform> Root;
    Engine::Ref<Engine::Transform> Characters;
    /// Absent in a battle without crates.
    Engine::Ref<Engine::Transform> Crates;
    Engine::Ref<Engine::Transform> Bullets;
    Engine::Ref<Engine::Transform> Effects;
  };

  const GameplayConfig& Config() const { return _config; }
  const Configs::HiveMindParameters& GetHiveMindParameters() const { return _payload.HiveMindParameters; }
  const ContainersLinks& Containers() const { return _containers; }
  Modules::EventBus::IEventBus& EventBus() const { return *_eventBus; }
  Plugins::ObjectTracker::ObjectTracker& GetObjectTracker() const { return *_objectTracker; }

  const Engine::Ref<GameplayCamera>& MainCamera() const { return _mainCamera; }
  const Engine::Ref<UIContainer>& GetUIContainer() const { return _uiContainer; }
  const Engine::Ref<CharactersPool>& GetCharactersPool() const { return _charactersPool; }
  const Engine::Ref<DamageNumbers>& GetDamageNumbers() const { return _damageNumbers; }
  const Engine::Ref<BonusSpawner>& GetBonusSpawner() const { return _bonusSpawner; }
  const Engine::Ref<ExplosionEffects>& GetExplosionEffects() const { return _explosionEffects; }
  /// Absent in a battle without feats.
  const std::shared_ptr<MasteryRewards>& GetMasteryRewards() const { return _masteryRewards; }

 private:
  Configs::GameplayStatePayload _payload;
  GameplayConfig _config;
  ContainersLinks _containers;
  std::shared_ptr<Modules::EventBus::IEventBus> _eventBus;
  std::shared_ptr<Plugins::ObjectTracker::ObjectTracker> _objectTracker;
  Engine::Ref<GameplayCamera> _mainCamera;
  Engine::Ref<UIContainer> _uiContainer;
  Engine::Ref<CharactersPool> _charactersPool;
  Engine::Ref<DamageNumbers> _damageNumbers;
  Engine::Ref<BonusSpawner> _bonusSpawner;
  Engine::Ref<ExplosionEffects> _explosionEffects;
  std::shared_ptr<MasteryRewards> _masteryRewards;
};

}  // namespace Data
}  // namespace Feature::Gameplay
