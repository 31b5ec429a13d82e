/*
 * Drives a battle through its life. Initialize loads the content, builds the scene and the
 * context, and prepares the cast's assets and pictures; Run then enables the capsules and
 * schedules the player's side if it has to wait. Once that side is spawned, a timer checks for
 * victory or defeat. An ending goes through EndFight, which stores the result, to Complete, which
 * raises it; the home button takes the same road without the pause.
 */
#include "battle/flow/GameplayController.h"

#include <algorithm>

#include "battle/arena/DynamicObjects.h"
#include "battle/camera/CameraEffects.h"
#include "battle/camera/GameplayCamera.h"
#include "battle/character/Character.h"
#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayCanvas.h"
#include "battle/flow/GameplaySetup.h"
#include "battle/flow/IGameplayDebugMenuHost.h"
#include "battle/flow/MissionConfig.h"
#include "battle/flow/SimulationStatsCollector.h"
#include "battle/hud/UIContainer.h"
#include "battle/input/InputHandler.h"
#include "battle/joystick/JoyStick.h"
#include "battle/level/Level.h"
#include "battle/presentation/CharacterPictures.h"
#include "battle/waves/CapsulesSpawner.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Runtime.h"
#include "framework/assets/AssetProvider.h"
#include "framework/registry/AbstractContext.h"
#include "framework/tracking/MonoTracker.h"
#include "shell/navigation/MainCanvas.h"

namespace Feature::Gameplay {

using namespace Engine;

using namespace Configs;
using namespace Data::Scriptables;
using Common::Timer::TimerId;
using Common::Timer::Data::TimerInfo;

namespace {

constexpr float kGameOverCheckSeconds = 0.5f;

// The provider and the key are taken by value because the coroutine needs them after it suspends,
// when references to a caller's temporaries could dangle. An empty result becomes a ContentError,
// so callers need no null check.
template <typename T>
Task<std::shared_ptr<T>> LoadRequired(std::shared_ptr<IAssetProvider> provider, std::string key,
                                      CancellationToken token) {
  auto asset = co_await provider->LoadAsset<T>(key, token);
  if (!asset) throw ContentError(Format("The battle needs \"{0}\" to be a {1}.", key, TypeName<T>()));
  co_return asset;
}

// An empty reference counts as dead, so a character that no longer exists cannot keep the fight
// going.
bool IsGone(const Ref<Character>& character) { return !character || character->IsDead(); }

}  // namespace

bool GameplayController::IsDebugMenuEnabled() { return Application::IsDevelopmentBuild(); }

GameplayController::GameplayController(AbstractContext& abstractContext)
    : _abstractContext(abstractContext), _timerHandler(abstractContext.Require<TimerHandler>()) {}

// Has to finish before Run, which uses the context unchecked. The steps build on each other: the
// scene before the context, the context before InitScene, and the initialised spawner before Cast.
Task<> GameplayController::Initialize(std::shared_ptr<GameplayStatePayload> payload, CancellationToken token) {
  _payload = std::move(payload);
  _assetProvider = _disposables.Push(_abstractContext.Require<AssetProviderFactory>().Create());

  const auto missionLoading = LoadRequired<MissionConfig>(_assetProvider, _payload->MissionConfig.Key(), token);
  const auto setupLoading = LoadRequired<GameplaySetupScriptable>(_assetProvider, _payload->GameplaySetup.Key(), token);
  // The keys of the background and the layout are in the mission, so neither can be requested
  // until it has arrived. The setup's key is in the payload and needs no such wait.
  const auto mission = co_await missionLoading;
  const auto backgroundLoading = LoadRequired<Sprite>(_assetProvider, mission->Background.Key(), token);
  const auto layoutLoading = LoadRequired<ObjectTemplate>(_assetProvider, mission->LevelLayout.Key(), token);
  co_await WhenAll(setupLoading, backgroundLoading, layoutLoading);

  const auto setup = setupLoading.GetResult();
  const GameplayContext::SceneLinks scene = BuildScene(setup->Prefabs(), layoutLoading.GetResult());
  _gameplayContext = std::make_unique<GameplayContext>(_abstractContext, *_payload, scene, setup, mission);
  InitScene(backgroundLoading.GetResult());

  const std::vector<CharacterDescription> cast = Cast();
  for (const CharacterDescription& fighter : cast) Preload(fighter);
  co_await Common::AssetProvider::API::AssetProviderExtensions::FinishLoading(*_assetProvider, token);
  const auto& camera = _gameplayContext->MainCamera();
  // Without a camera there is no scale to prepare for: characters' pictures get default settings,
  // and the brain and battle pictures are skipped.
  if (!camera || !camera->GetCamera()) {
    for (const CharacterDescription& fighter : cast) PrepareCharacterPictures(fighter, *_assetProvider, {});
  } else {
    const Matrix view = camera->GetCamera()->WorldToScreen();
    const auto zoom = camera->GetComponent<CameraZoom>();
    const float magnification = zoom ? zoom->Magnification() : 1;
    for (const CharacterDescription& fighter : cast) {
      // The length of the view's y axis is the number of screen units that one world unit covers:
      // with a yAxis of (0, 40) it is 40.
      PrepareCharacterPictures(fighter, *_assetProvider, {view.yAxis.Length(), magnification});
      PrepareBrainPictures(fighter, *_assetProvider, view, magnification);
    }
    const auto ui = _abstractContext.Require<MonoTracker>().Get<UI::MainCanvas>()->UICamera();
    PrepareBattlePictures(*camera->GetCamera(), magnification, scene.sceneRoot->GetSceneObject(),
                          scene.canvasRoot->GetSceneObject(), ui ? ui->WorldToScreen() : Matrix());
  }
  // Comes last because spawning relies on the assets loaded above. A delay of 0 spawns here; with
  // a delay of 2, Run schedules the spawn for two seconds after its own call.
  if (setup->Config().PlayerSpawnDelay <= 0) SpawnPlayersSide();
}

GameplayContext::SceneLinks GameplayController::BuildScene(const GameplayPrefabs& prefabs,
                                                           const std::shared_ptr<ObjectTemplate>& layout) {
  GameplayContext::SceneLinks scene;
  scene.canvasRoot = BuildHud(prefabs);

  const Ref<SceneObject> root = SceneObject::Create("GameplayContainer");
  // Registered before anything is placed under it, so that a failure later in the building still
  // leaves the root for Dispose to release.
  _disposables.Push(root);
  scene.sceneRoot = root->GetTransform();
  // The camera first, so that in each frame it has moved before the canvas pins its pointers to the view.
  scene.mainCamera = Instantiate(prefabs.MainCamera, root);
  scene.gameplayCanvas = Instantiate(prefabs.GameplayCanvas, root);
  scene.level = Instantiate<Level>(layout, root);

  const Ref<SceneObject> characters = SceneObject::Create("Characters", root);
  // Not part of SceneLinks: the context finds it by searching from the scene root, so it has to be
  // added before the context is constructed.
  characters->AddComponent<CapsulesSpawner>();
  scene.charactersPool = characters->AddComponent<CharactersPool>();
  scene.simulationStatsCollector = root->AddComponent<SimulationStatsCollector>();
  return scene;
}

Ref<Transform> GameplayController::BuildHud(const GameplayPrefabs& prefabs) {
  const auto mainCanvas = _abstractContext.Require<MonoTracker>().Get<UI::MainCanvas>();
  const Ref<SceneObject> hud = Instantiate(prefabs.UIContainer.GetAsset(), mainCanvas->MainParent());
  // The HUD hangs under the main canvas, outside GameplayContainer, so it needs an entry of its
  // own.
  _disposables.Push(hud);
  if (const auto stick = hud->GetComponentInChildren<Quillfen::Joystick::JoyStick>())
    stick->SetCamera(mainCanvas->UICamera());
  return hud->GetTransform();
}

void GameplayController::InitScene(std::shared_ptr<Sprite> background) {
  GameplayContext& context = *_gameplayContext;
  context.GetLevel()->SetBackgroundSprite(std::move(background));
  context.GetLevel()->Init(context);
  context.GetCharactersPool()->Init(context, *_assetProvider);
  context.MainCamera()->Init(context);
  context.GetCapsulesSpawner()->Init(context);
  context.GetGameplayCanvas()->Init(context);
  if (context.GetDynamicObjects()) context.GetDynamicObjects()->Init(context);
  // Stays off until Run, because the cast's assets are not loaded yet.
  context.GetCapsulesSpawner()->SetEnabled(false);
}

/// Everyone who can appear in the battle.
std::vector<CharacterDescription> GameplayController::Cast() const {
  std::vector<CharacterDescription> cast;
  if (_payload->MainCharacterDescription) cast.push_back(*_payload->MainCharacterDescription);
  if (_payload->CompanionDescription) cast.push_back(*_payload->CompanionDescription);
  for (const auto& enemy : _gameplayContext->GetCapsulesSpawner()->CharacterDescriptions()) cast.push_back(enemy);
  return cast;
}

void GameplayController::Preload(const CharacterDescription& description) {
  // The task is not awaited here; Initialize waits for the loads together, through FinishLoading
  // on the provider. Asking for the base type Asset lets one lambda serve templates and sprites
  // alike.
  const auto load = [this](const AssetReference& asset) { _assetProvider->LoadAsset<Asset>(asset.Key()).Forget(); };
  load(description.Skin);
  load(description.Behaviour);
  if (description.RangedWeapon) load(description.RangedWeapon->Prefab);
  if (description.MeleeWeapon) load(description.MeleeWeapon->Visual);
  for (const AbilityDescription& ability : description.Abilities) load(ability.Prefab);
  for (const AbilityDescription& module : description.AIModules) load(module.Prefab);
}

void GameplayController::Run() {
  if (IsDebugMenuEnabled()) AddDebugMenu();
  // Not before now: a press while nobody waits for the result would use up the battle's one completion.
  _gameplayContext->GetInputHandler()->OnHomePressed.Subscribe(this, &GameplayController::OnHomeButtonPressed);
  _gameplayContext->GetCapsulesSpawner()->SetEnabled(true);

  const float spawnDelay = _gameplayContext->Config().PlayerSpawnDelay;
  if (spawnDelay > 0) CallAfter(spawnDelay, [this] { SpawnPlayersSide(); });
}

void GameplayController::Dispose() {
  Expire();
  // The context is not on this stack; it lives until the controller itself is destroyed.
  _disposables.Dispose();
}

void GameplayController::AddDebugMenu() {
  auto* host = _abstractContext.Get<IGameplayDebugMenuHost>();
  if (!host) return;
  host->AddGameplayDebugMenu(*_gameplayContext);
  // The host is captured as a plain pointer, so it must still exist when Dispose runs.
  _disposables.Emplace<Common::Disposable::Disposable>([host] { host->RemoveGameplayDebugMenu(); });
}

void GameplayController::SpawnPlayersSide() {
  CharactersPool& pool = *_gameplayContext->GetCharactersPool();
  const Level& level = *_gameplayContext->GetLevel();
  if (const auto& human = _gameplayContext->MainCharacterDescription())
    pool.Spawn(*human, level.MainCharacterSpawnPoint(), CharacterType::Player, TeamId::Player);
  if (const auto& robot = _gameplayContext->CompanionDescription())
    pool.Spawn(*robot, level.CompanionSpawnPoint(), CharacterType::AICompanion, TeamId::Player);
  // Started only after the spawning: all_of over an empty range is true, so a check made while the
  // player's side has no characters could count as a defeat.
  _checkGameoverTimer = AddTimer({kGameOverCheckSeconds, [this](float) { CheckGameOver(); }});
}

void GameplayController::CheckGameOver() {
  const CharactersPool& pool = *_gameplayContext->GetCharactersPool();
  // Victory is tested first, so if the last enemy and the last of the player's characters fall
  // between two checks, the battle is won. Dead enemies are not enough while a capsule still
  // waits.
  if (_gameplayContext->GetCapsulesSpawner()->NonActivatedCapsulesLeft() <= 0 && !pool.HasEnemiesAlive()) {
    _gameplayContext->GetUIContainer()->ShowVictoryMessage();
    EndFight(SimulationResultType::Victory);
  } else if (std::ranges::all_of(pool.PlayersCharacters(), IsGone)) {
    _gameplayContext->GetUIContainer()->ShowLoseMessage();
    EndFight(SimulationResultType::Defeat);
  } else {
    return;
  }
  CallAfter(EndGameShowTime, [this] { Complete(); });
}

// Completes at once. If the delayed Complete of an earlier ending is still pending, it finds
// _isCompleted set and raises nothing.
void GameplayController::OnHomeButtonPressed() {
  EndFight(SimulationResultType::ManualExit);
  Complete();
}

void GameplayController::EndFight(SimulationResultType resultType) {
  _timerHandler.RemoveTimer(_checkGameoverTimer);
  // The statistics are requested when the fight ends, not after the closing pause.
  _simulationResult = {resultType, _gameplayContext->StatsCollector()->GetSimulationStats()};
}

void GameplayController::Complete() {
  // The flag is set before the event is raised: the first call gets the old value false and
  // raises, and a later one gets true, even if a subscriber causes it from inside the event.
  if (!std::exchange(_isCompleted, true)) SimulationCompleted.Raise(_simulationResult);
}

// Pairs each timer with an entry on _disposables, because the callbacks capture this and must not
// outlast Dispose.
TimerId GameplayController::AddTimer(TimerInfo timer) {
  const TimerId id = _timerHandler.AddTimer(this, std::move(timer));
  _disposables.Emplace<Common::Timer::TimerDisposable>(_timerHandler, id);
  return id;
}

void GameplayController::CallAfter(float seconds, std::function<void()> callback) {
  AddTimer({/*withPeriodicUpdate=*/false, 0, seconds, nullptr, std::move(callback)});
}

}  // namespace Feature::Gameplay
