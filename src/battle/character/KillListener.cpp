/*
 * Ties a listener's event subscription to its enabled state. ListenFor and OnEnable both lead to
 * Subscribe, so either may come first.
 */
#include "battle/character/KillListener.h"

#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"
#include "battle/modifiers/AIModule.h"

namespace Feature::Gameplay {

template <typename Base>
void BasicKillListener<Base>::ListenFor(Character& character) {
  _character = character;
  Subscribe();
}

template <typename Base>
void BasicKillListener<Base>::Subscribe() {
  // Enabled before it has a fighter, a listener waits for ListenFor; already subscribed, it does
  // not subscribe twice.
  if (_subscription || !_character) return;
  _subscription = _character->Context().EventBus().template Subscribe<GameplayEvents::OnCharacterKilled>(
      this, &BasicKillListener::OnCharacterKilled);
}

template <typename Base>
void BasicKillListener<Base>::OnDisable() {
  // The field is emptied as well, so that enabling again subscribes anew.
  if (_subscription) std::exchange(_subscription, nullptr)->Unsubscribe();
}

// The bodies are in this source file, so each base in use needs its line here, or linking fails.
template class BasicKillListener<Engine::Component>;
template class BasicKillListener<AIModule>;

}  // namespace Feature::Gameplay
