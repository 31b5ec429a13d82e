#pragma once

#include "battle/BattleFwd.h"
#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
}

namespace Feature::Gameplay {

class RobotPointers;

/// The part of the HUD that stands in the arena, and that the battle's camera draws.
class GameplayCanvas final : public Engine::Component {
 public:
  void Init(GameplayContext& context);

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<Engine::Canvas> _canvas;
  Engine::Ref<RobotPointers> _robotPointers;
};

}  // namespace Feature::Gameplay
