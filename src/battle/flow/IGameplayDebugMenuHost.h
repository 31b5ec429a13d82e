#pragma once

#include "battle/BattleFwd.h"

namespace Feature::Gameplay {

/// Gives a running battle its page in the debug overlay. Only development builds ask the registry for it.
class IGameplayDebugMenuHost {
 public:
  virtual ~IGameplayDebugMenuHost() = default;

  virtual void AddGameplayDebugMenu(GameplayContext& context) = 0;
  virtual void RemoveGameplayDebugMenu() = 0;
};

}  // namespace Feature::Gameplay
