/*
 * Before a state is entered, sets the save notice's battle flag by whether the target is the
 * gameplay state; without a notice, nothing happens.
 */
#include "shell/entry/BattleWatch.h"

#include "battle/flow/GameplayState.h"
#include "shell/savefile/SaveNotice.h"

namespace Feature::Implementations::Main {

using namespace Engine;

Task<> BattleWatch::OnBeforeEnter(Quillfen::RuntimeStateMachine::Data::HookEnterPayload payload, CancellationToken) {
  if (_notice) _notice->SetInBattle(payload.TargetType == typeid(Gameplay::GameplayState));
  return {};
}

}  // namespace Feature::Implementations::Main
