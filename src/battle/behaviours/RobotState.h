#pragma once

#include <memory>

#include "battle/BattleFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Layer.h"

namespace Feature::Gameplay {

/// What a state knows of the robot that runs it.
class IRobotStateContext {
 public:
  virtual Character& Self() const = 0;
  /// The nearest visible enemy when the robot last looked. It may have died since.
  virtual Engine::Ref<Character> TargetEnemy() const = 0;
  virtual Engine::LayerMask ObstaclesLayerMask() const = 0;

 protected:
  ~IRobotStateContext() = default;
};

/// One thing that a robot is doing. Every change of mind builds a new state.
class IRobotState : public std::enable_shared_from_this<IRobotState> {
 public:
  using Next = std::shared_ptr<IRobotState>;

  virtual ~IRobotState() = default;

  virtual Engine::Vector2 InputDirection() const { return Engine::Vector2::Zero(); }
  /// One physics step. Answers `Stay()`, a new state, or null to end the robot's run.
  virtual Next Update() = 0;

 protected:
  Next Stay() { return shared_from_this(); }
};

}  // namespace Feature::Gameplay
