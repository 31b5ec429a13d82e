#pragma once

#include <memory>

#include "battle/BattleFwd.h"
#include "battle/flow/OnCharacterKilled.h"
#include "engine/scene/Component.h"

namespace Modules::EventBus {
class ISubscription;
}

namespace Feature::Gameplay {

/// A part of a fighter that hears of every kill in the battle, for as long as it is enabled.
template <typename Base>
class BasicKillListener : public Base {
 protected:
  void ListenFor(Character& character);
  virtual void OnCharacterKilled(GameplayEvents::OnCharacterKilled kill) = 0;

  Engine::Ref<Character> _character;

 private:
  void OnEnable() override { Subscribe(); }
  void OnDisable() override;
  void Subscribe();

  std::shared_ptr<Modules::EventBus::ISubscription> _subscription;
};

using KillListener = BasicKillListener<Engine::Component>;

}  // namespace Feature::Gameplay
