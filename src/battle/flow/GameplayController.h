/*
 * Declares the owner of a single battle. The calls go in the order Initialize, Run, Dispose, and
 * the result arrives through SimulationCompleted. _isCompleted is not reset, so another battle
 * needs another controller.
 */
#pragma once

#include "battle/flow/GameplayContext.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "framework/assets/Disposables.h"
#include "framework/timers/TimerHandler.h"

namespace Engine {
class ObjectTemplate;
}

namespace Feature::Gameplay {

/// Loads and builds one battle, runs it, and says how it ended: once, however many ways it ends.
class GameplayController final : public Engine::Object, public IDisposable {
 public:
  /// Seconds between the end of the fight and the result.
  static constexpr int EndGameShowTime = 4;

  static bool IsDebugMenuEnabled();

  explicit GameplayController(AbstractContext& abstractContext);

  Engine::Task<> Initialize(std::shared_ptr<Configs::GameplayStatePayload> payload, Engine::CancellationToken token);
  void Run();
  void Dispose() override;

  /// Empty until the scene has been built.
  Engine::Ref<GameplayContext> Context() const { return _gameplayContext.get(); }

  // Subscribe before Run: the result is raised once and not repeated for latecomers.
  Engine::Event<SimulationResult> SimulationCompleted;

 private:
  GameplayContext::SceneLinks BuildScene(const Data::Scriptables::GameplayPrefabs& prefabs,
                                         const std::shared_ptr<Engine::ObjectTemplate>& layout);
  Engine::Ref<Engine::Transform> BuildHud(const Data::Scriptables::GameplayPrefabs& prefabs);
  void InitScene(std::shared_ptr<Engine::Sprite> background);
  std::vector<Configs::CharacterDescription> Cast() const;
  void Preload(const Configs::CharacterDescription& description);
  void AddDebugMenu();

  void SpawnPlayersSide();
  void CheckGameOver();
  void OnHomeButtonPressed();
  // Stops the periodic check and stores the result, but leaves raising it to Complete.
  void EndFight(SimulationResultType resultType);
  void Complete();

  Common::Timer::TimerId AddTimer(Common::Timer::Data::TimerInfo timer);
  void CallAfter(float seconds, std::function<void()> callback);

  // Held by reference, like the timer handler taken from it, so both must outlive the controller.
  AbstractContext& _abstractContext;
  TimerHandler& _timerHandler;
  // Collects what Dispose has to release: the asset provider, the HUD, the scene root, the debug
  // menu and the timers.
  DisposableStack _disposables;
  std::shared_ptr<IAssetProvider> _assetProvider;
  std::unique_ptr<GameplayContext> _gameplayContext;
  std::shared_ptr<Configs::GameplayStatePayload> _payload;
  SimulationResult _simulationResult;
  // Kept so that EndFight can stop the check without waiting for Dispose.
  Common::Timer::TimerId _checkGameoverTimer;
  bool _isCompleted = false;
};

}  // namespace Feature::Gameplay
