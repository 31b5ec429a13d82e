#include "battle/character/KillListener.h"

#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"

namespace Feature::Gameplay {

void KillListener::ListenFor(Character& character) {
  _character = character;
  Subscribe();
}

void KillListener::Subscribe() {
  if (_subscription || !_character) return;
  _subscription = _character->Context().EventBus().Subscribe<GameplayEvents::OnCharacterKilled>(
      this, &KillListener::OnCharacterKilled);
}

void KillListener::OnDisable() {
  if (_subscription) std::exchange(_subscription, nullptr)->Unsubscribe();
}

}  // namespace Feature::Gameplay
