#pragma once

#include "battle/BattleFwd.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// A passive power slotted into the companion. It lives under the robot's brain.
class AIModule : public Engine::Component {
 public:
  virtual void Init(Character& character, int level) = 0;
};

}  // namespace Feature::Gameplay
