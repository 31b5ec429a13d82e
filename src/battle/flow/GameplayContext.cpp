/*
 * Builds the shared state of one battle from a scene that already exists. The constructor finds
 * components in that scene, then sets up the statistics, the tracker, the containers for spawned
 * objects and finally the HUD. Several objects are handed the context while it is still being
 * constructed, so the order of the steps decides what they can already reach through it.
 */
#include "battle/flow/GameplayContext.h"

#include "battle/arena/BonusSpawner.h"
#include "battle/arena/DynamicObjects.h"
#include "battle/arena/ExplosionService.h"
#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayCanvas.h"
#include "battle/flow/GameplaySetup.h"
#include "battle/flow/SimulationStatsCollector.h"
#include "battle/hud/DamageNumbers.h"
#include "battle/hud/MasteryRewardsVisuals.h"
#include "battle/hud/SlowMotionEffect.h"
#include "battle/hud/TextMessages.h"
#include "battle/hud/UIContainer.h"
#include "battle/input/InputHandler.h"
#include "battle/level/Level.h"
#include "battle/modifiers/CratesSpawner.h"
#include "battle/modifiers/MasteryRewards.h"
#include "battle/waves/CapsulesSpawner.h"
#include "framework/events/DefaultEventBus.h"
#include "framework/tracking/ObjectTrackerComponents.h"

namespace Feature::Gameplay::Data {

using namespace Engine;

using Plugins::ObjectTracker::ObjectTracker;
using Plugins::ObjectTracker::ObjectTrackerContainer;

namespace {

constexpr std::size_t kTrackerCapacity = 64;

/// A container placed in the scene, and its component, which may lie below the container's root.
template <typename T>
struct Container {
  Ref<SceneObject> root;
  Ref<T> component;
};

template <typename T>
Container<T> AddContainer(const TemplateHolding<T>& container, std::string name, Transform& parent) {
  const Ref<SceneObject> root = Instantiate(container.GetAsset(), parent);
  root->SetName(std::move(name));
  return {root, root->GetComponentInChildren<T>()};
}

}  // namespace

// Members are initialised in the order in which the header declares them, not the order written
// here. _config reads _gameplaySetup, so it must stay declared after it.
GameplayContext::GameplayContext(AbstractContext& globalContext, Configs::GameplayStatePayload payload,
                                 const SceneLinks& scene,
                                 std::shared_ptr<const Scriptables::GameplaySetupScriptable> gameplaySetup,
                                 std::shared_ptr<const Scriptables::MissionConfig> missionConfig)
    : _globalContext(globalContext),
      _payload(std::move(payload)),
      _gameplaySetup(std::move(gameplaySetup)),
      _missionConfig(std::move(missionConfig)),
      _config(_gameplaySetup->Config()),
      _scene(scene),
      _eventBus(std::make_unique<Modules::EventBus::DefaultEventBus>(/*throwSubscriberExceptions=*/true)),
      _objectTracker(std::make_unique<ObjectTracker>(kTrackerCapacity)),
      _explosionService(std::make_unique<ExplosionService>(*this)),
      _capsulesSpawner(scene.sceneRoot->GetComponentInChildren<CapsulesSpawner>()),
      _dynamicObjects(scene.level->GetComponentInChildren<DynamicObjects>()),
      _damageNumbers(scene.gameplayCanvas->GetComponentInChildren<DamageNumbers>()) {
  // At this point the containers and the HUD references are still empty, so this Init must not
  // count on them.
  _scene.simulationStatsCollector->Init(*this);
  _scene.sceneRoot->GetSceneObject().AddComponent<ObjectTrackerContainer>()->ObjectTracker = *_objectTracker;
  AddContainers();
  ConnectHud();
}

// Defined here because destroying the unique_ptr to ExplosionService needs the complete type,
// which the header only forward-declares.
GameplayContext::~GameplayContext() = default;

const Scriptables::GameplayPrefabs& GameplayContext::Prefabs() const { return _gameplaySetup->Prefabs(); }

void GameplayContext::AddContainers() {
  Transform& root = *_scene.sceneRoot;
  _containers.UI = _scene.canvasRoot;
  _containers.Root = root;
  _containers.Characters = _scene.charactersPool->GetTransform();
  _containers.Bullets = SceneObject::Create("BulletsContainer", root)->GetTransform();

  const auto effects = AddContainer(Prefabs().EffectsContainer, "EffectsContainer", root);
  _explosionEffects = effects.component;
  // Effects are parented to the container's root, even if the component lies deeper. Crates go
  // under the spawner's own transform instead.
  _containers.Effects = effects.root->GetTransform();

  if (const auto& cratesConfig = _gameplaySetup->GetCratesConfig()) {
    const Ref<CratesSpawner> crates = AddContainer(Prefabs().CratesSpawner, "CratesContainer", root).component;
    crates->Init(*this, cratesConfig);
    _containers.Crates = crates->GetTransform();
  }

  _bonusSpawner = AddContainer(Prefabs().BonusSpawner, "BonusesContainer", root).component;
  // Comes last, so that the bonus spawner's Init finds the links in _containers already filled in.
  _bonusSpawner->Init(*this);
}

void GameplayContext::ConnectHud() {
  const Transform& hud = *_scene.canvasRoot;
  _inputHandler = hud.GetComponentInChildren<InputHandler>();
  _slowMotion = hud.GetComponentInChildren<SlowMotionEffect>();
  _uiContainer = hud.GetComponentInChildren<UIContainer>();
  _textMessages = hud.GetComponentInChildren<TextMessages>();

  const auto featVisuals = hud.GetComponentInChildren<MasteryRewardsVisuals>();
  const auto& featRules = _gameplaySetup->GetMasteryRewardsConfig();
  // Feats need both the visuals in the HUD and a rules config; with just one of them
  // _masteryRewards stays null.
  if (featVisuals && featRules) _masteryRewards = std::make_shared<MasteryRewards>(*featVisuals, featRules, *this);
  // Follows the rest, so that this Init sees the other HUD references and the feats already in
  // place.
  if (_uiContainer) _uiContainer->Init(*this);
}

}  // namespace Feature::Gameplay::Data
