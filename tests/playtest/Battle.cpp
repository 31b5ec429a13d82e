#include "playtest/Battle.h"

#include "battle/flow/GameplayState.h"
#include "engine/scene/Scene.h"

namespace Testing {

using namespace Engine;

using namespace Feature::Gameplay;

namespace {

/// Keeps the battle's state in the scene, so that it ends with the game at the latest.
class BattleStage final : public Component {
 public:
  static BattleStage& Current() {
    const Ref<BattleStage> stage = Scene::Current().Find<BattleStage>();
    return stage ? *stage : *SceneObject::Create("BattleStage")->AddComponent<BattleStage>();
  }

  void Clear() {
    if (!state) return;
    state->Dispose();
    Scene::Current().KeepUntilFrameEnd(std::exchange(state, nullptr));
  }

  std::shared_ptr<GameplayState> state;

 private:
  void OnDestroy() override { Clear(); }
};

}  // namespace

GameplayContext& StartBattle(Playtest& game, BattlePayload payload) {
  game.Await(EnterBattle(game, std::move(payload)));
  GameplayState& state = *BattleStage::Current().state;
  state.Run();
  return *state.Context();
}

Task<> EnterBattle(Playtest& game, BattlePayload payload) {
  LeaveBattle(game);
  if (!payload->CompletionHandler) payload->CompletionHandler = std::make_shared<ResultRecorder>();
  auto& state = BattleStage::Current().state;
  state = std::make_shared<GameplayState>(game.Context(), game.Navigation());
  return state->OnEnter(std::move(payload), {});
}

void LeaveBattle(Playtest& game) {
  if (!game.WaitUntil([&] { return game.RunningState() && game.State() != "BootstrapState"; }))
    throw CommandError("the game did not start");
  game.RunningState()->Dispose();
  BattleStage::Current().Clear();
  game.RunFrames(2);  // The objects go at the end of the frame, and the assets a frame later.
}

}  // namespace Testing
