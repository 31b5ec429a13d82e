#include "playtest/Battle.h"

#include "battle/character/CharactersPool.h"
#include "battle/waves/CapsulesSpawner.h"
#include "campaign/composer/GameplayPayloadComposer.h"
#include "engine/scene/Scene.h"

namespace Testing {

using namespace Engine;

using namespace Feature::Gameplay;

Battle::Battle(HostSetup setup) : Playtest(std::move(setup)) {
  if (!WaitUntil([this] { return RunningState() && State() != "BootstrapState"; })) throw CommandError("the game did not start");
  RunningState()->Dispose();
  RunFrames(2);  // Assets are released a frame later.
}

Battle::Payload Battle::MissionPayload() {
  return Service<Feature::Composer::GameplayPayloadComposer>().GetMainCampaignMissionPayload(0, 0);
}

void Battle::StartBattle(Payload payload) {
  Await(Enter(std::move(payload)));
  _state->Run();
}

void Battle::StartQuietBattle(Payload payload) {
  StartBattle(std::move(payload));
  BattleContext().GetCapsulesSpawner()->SetEnabled(false);
}

Task<> Battle::Enter(Payload payload) {
  Leave();
  payload->CompletionHandler = _handler = std::make_shared<ResultRecorder>();
  _state = std::make_shared<GameplayState>(Context(), Navigation());
  return _state->OnEnter(std::move(payload), {});
}

void Battle::Leave() {
  if (!_state || !Runtime::Exists()) return;
  _state->Dispose();
  Scene::Current().KeepUntilFrameEnd(std::exchange(_state, nullptr));
}

Character& Battle::Human() const { return *BattleContext().GetCharactersPool()->MainCharacter(); }

Character& Battle::Robot() const { return *BattleContext().GetCharactersPool()->AICompanion(); }

Character& Battle::SpawnDummy(Vector2 position) {
  Configs::CharacterDescription dummy = BattleContext().GetCapsulesSpawner()->CharacterDescriptions().at(0);
  dummy.Config.Movement.CanMove = false;
  dummy.Config.Skills = {};
  return *BattleContext().GetCharactersPool()->Spawn(dummy, position, Configs::CharacterType::Enemy, Configs::TeamId::Enemies);
}

void Battle::Kill(Character& target, Ref<Character> killer) {
  target.Health().DealDamage(DamageType::Bullet, std::numeric_limits<short>::max(), killer, Vector2::Up());
}

}  // namespace Testing
