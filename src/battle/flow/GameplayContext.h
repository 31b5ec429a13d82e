/*
 * Gathers the services, scene objects and data that the code of a running battle shares, so that
 * one reference can be passed around in place of many. The constructor fills it in, and the public
 * getters only read. Constness stops at the context itself: const getters hand out mutable
 * services and components. The event bus, tracker and explosion service are owned here, while
 * scene objects are referred to through Engine::Ref.
 */
#pragma once

#include <memory>
#include <optional>

#include "battle/BattleFwd.h"
#include "battle/flow/GameplayConfig.h"
#include "battle/flow/GameplayStatePayload.h"
#include "engine/core/Ref.h"
#include "framework/Framework.h"
#include "framework/events/IEventBus.h"
#include "framework/tracking/ObjectTracker.h"

namespace Engine {
class Transform;
}

namespace Feature::Gameplay {

class BonusSpawner;
class CapsulesSpawner;
class CharactersPool;
class DamageNumbers;
class DynamicObjects;
class ExplosionEffects;
class ExplosionService;
class GameplayCamera;
class GameplayCanvas;
class InputHandler;
class Level;
class MasteryRewards;
class SimulationStatsCollector;
class SlowMotionEffect;
class TextMessages;
class UIContainer;

namespace Data {

namespace Scriptables {
struct GameplayPrefabs;
class GameplaySetupScriptable;
struct MissionConfig;
}  // namespace Scriptables

/// Everything of one battle that its objects need to reach.
class GameplayContext final : public Engine::Object {
 public:
  /// What the controller has built before there is a context.
  struct SceneLinks {
    // The parent of the arena's objects, and where the search for CapsulesSpawner starts.
    Engine::Ref<Engine::Transform> sceneRoot;
    /// The HUD's root.
    Engine::Ref<Engine::Transform> canvasRoot;
    // DamageNumbers is looked up beneath this canvas.
    Engine::Ref<GameplayCanvas> gameplayCanvas;
    Engine::Ref<GameplayCamera> mainCamera;
    // DynamicObjects is looked up beneath the level.
    Engine::Ref<Level> level;
    Engine::Ref<CharactersPool> charactersPool;
    Engine::Ref<SimulationStatsCollector> simulationStatsCollector;
  };

  /// The parents of spawned objects.
  struct ContainersLinks {
    // The same transform as SceneLinks::canvasRoot. The controller places it under the main
    // canvas, so it is not below Root.
    Engine::Ref<Engine::Transform> UI;
    Engine::Ref<Engine::Transform> Root;
    Engine::Ref<Engine::Transform> Characters;
    /// Absent in a battle without crates.
    Engine::Ref<Engine::Transform> Crates;
    // A bare object that the context creates itself, without a template.
    Engine::Ref<Engine::Transform> Bullets;
    Engine::Ref<Engine::Transform> Effects;
  };

  /// Adds the containers to the scene, and sets up the HUD.
  GameplayContext(AbstractContext& globalContext, Configs::GameplayStatePayload payload, const SceneLinks& scene,
                  std::shared_ptr<const Scriptables::GameplaySetupScriptable> gameplaySetup,
                  std::shared_ptr<const Scriptables::MissionConfig> missionConfig);
  ~GameplayContext() override;

  AbstractContext& GlobalContext() const { return _globalContext; }
  const GameplayConfig& Config() const { return _config; }
  const Scriptables::GameplayPrefabs& Prefabs() const;
  // Dereferences without a check, so the constructor must be given a mission.
  const Scriptables::MissionConfig& GetMissionConfig() const { return *_missionConfig; }

  Configs::GameMode GetGameMode() const { return _payload.Mode; }
  const Configs::HiveMindParameters& GetHiveMindParameters() const { return _payload.HiveMindParameters; }
  const Configs::CompanionBehaviourConfig& GetCompanionBehaviourConfig() const {
    return _payload.CompanionBehaviourConfig;
  }
  // Empty in a battle without a main character; the controller then spawns none.
  const std::optional<Configs::CharacterDescription>& MainCharacterDescription() const {
    return _payload.MainCharacterDescription;
  }
  const std::optional<Configs::CharacterDescription>& CompanionDescription() const {
    return _payload.CompanionDescription;
  }

  // Filled in by AddContainers, so code that runs earlier in the constructor sees empty links.
  const ContainersLinks& Containers() const { return _containers; }
  Modules::EventBus::IEventBus& EventBus() const { return *_eventBus; }
  Plugins::ObjectTracker::ObjectTracker& GetObjectTracker() const { return *_objectTracker; }
  ExplosionService& GetExplosionService() const { return *_explosionService; }
  /// Absent in a battle without feats.
  const std::shared_ptr<MasteryRewards>& GetMasteryRewards() const { return _masteryRewards; }

  const Engine::Ref<Level>& GetLevel() const { return _scene.level; }
  const Engine::Ref<GameplayCamera>& MainCamera() const { return _scene.mainCamera; }
  const Engine::Ref<CharactersPool>& GetCharactersPool() const { return _scene.charactersPool; }
  const Engine::Ref<SimulationStatsCollector>& StatsCollector() const { return _scene.simulationStatsCollector; }
  // Found by a search under the scene root, so the spawner has to be in the scene before the
  // context is built.
  const Engine::Ref<CapsulesSpawner>& GetCapsulesSpawner() const { return _capsulesSpawner; }
  const Engine::Ref<BonusSpawner>& GetBonusSpawner() const { return _bonusSpawner; }
  const Engine::Ref<ExplosionEffects>& GetExplosionEffects() const { return _explosionEffects; }
  /// Absent in an arena without boxes.
  const Engine::Ref<DynamicObjects>& GetDynamicObjects() const { return _dynamicObjects; }

  const Engine::Ref<GameplayCanvas>& GetGameplayCanvas() const { return _scene.gameplayCanvas; }
  const Engine::Ref<DamageNumbers>& GetDamageNumbers() const { return _damageNumbers; }
  // Found by a search through the HUD's children; ConnectHud allows for a HUD that has none.
  const Engine::Ref<UIContainer>& GetUIContainer() const { return _uiContainer; }
  const Engine::Ref<InputHandler>& GetInputHandler() const { return _inputHandler; }
  const Engine::Ref<TextMessages>& GetTextMessages() const { return _textMessages; }
  const Engine::Ref<SlowMotionEffect>& SlowMotion() const { return _slowMotion; }

 private:
  // Runs before ConnectHud, so that the feats and the UI container start with the spawn parents
  // and the bonus spawner in place.
  void AddContainers();
  void ConnectHud();

  // Held by reference, so the global context must outlive this one.
  AbstractContext& _globalContext;
  // The context's own copy: later changes to the payload that the controller holds do not show
  // here.
  Configs::GameplayStatePayload _payload;
  std::shared_ptr<const Scriptables::GameplaySetupScriptable> _gameplaySetup;
  std::shared_ptr<const Scriptables::MissionConfig> _missionConfig;
  // Copied from the setup at construction, and therefore declared below _gameplaySetup.
  GameplayConfig _config;
  SceneLinks _scene;
  ContainersLinks _containers;

  std::unique_ptr<Modules::EventBus::IEventBus> _eventBus;
  std::unique_ptr<Plugins::ObjectTracker::ObjectTracker> _objectTracker;
  // Receives this context from the initialiser list, before the references declared below it are
  // set.
  std::unique_ptr<ExplosionService> _explosionService;
  // Null unless the HUD has the visuals and the setup has the rules.
  std::shared_ptr<MasteryRewards> _masteryRewards;

  Engine::Ref<CapsulesSpawner> _capsulesSpawner;
  Engine::Ref<BonusSpawner> _bonusSpawner;
  Engine::Ref<ExplosionEffects> _explosionEffects;
  Engine::Ref<DynamicObjects> _dynamicObjects;
  Engine::Ref<DamageNumbers> _damageNumbers;
  Engine::Ref<UIContainer> _uiContainer;
  Engine::Ref<InputHandler> _inputHandler;
  Engine::Ref<TextMessages> _textMessages;
  Engine::Ref<SlowMotionEffect> _slowMotion;
};

}  // namespace Data
}  // namespace Feature::Gameplay
