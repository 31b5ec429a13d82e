#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/BattleFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Layer.h"

namespace Feature::Gameplay {

class RobotStates;

/// One thing that a robot is doing. Every change of mind builds a new state.
class IRobotState {
 public:
  using Next = std::shared_ptr<IRobotState>;

  virtual ~IRobotState() = default;

  virtual Engine::Vector2 InputDirection() const { return Engine::Vector2::Zero(); }
  /// One physics step. Answers `Stay()`, a new state, or null to end the robot's run.
  virtual Next Update() = 0;

 protected:
  /// Points at this state without owning it: whoever runs the state already does.
  Next Stay() { return Next(Next(), this); }
};

/// Where a robot's states are built. The last state of each kind that the robot has left is rebuilt in place, so that a
/// robot changing its mind back and forth in a fight asks for no memory.
class RobotStates {
 public:
  /// Room for every kind of state that the game has, taken while the robot spawns.
  RobotStates() { _spares.reserve(kKindsAhead); }

  template <typename State, typename... Args>
  IRobotState::Next Make(Args&&... args) {
    const std::size_t kind = KindOf<State>();
    if (_spares.size() <= kind) _spares.resize(kind + 1);
    std::shared_ptr<void>& spare = _spares[kind];
    // A state of this kind that is still running keeps its own place.
    if (!spare || spare.use_count() > 1) spare = std::make_shared<std::optional<State>>();
    auto& place = *static_cast<std::optional<State>*>(spare.get());
    place.emplace(std::forward<Args>(args)...);
    return IRobotState::Next(spare, &*place);
  }

 private:
  static std::size_t NewKind() {
    static std::size_t kinds = 0;
    return kinds++;
  }
  template <typename State>
  static std::size_t KindOf() {
    static const std::size_t kind = NewKind();
    return kind;
  }

  static constexpr std::size_t kKindsAhead = 32;

  std::vector<std::shared_ptr<void>> _spares;
};

/// What a state knows of the robot that runs it.
class IRobotStateContext {
 public:
  virtual Character& Self() const = 0;
  /// The nearest visible enemy when the robot last looked. It may have died since.
  virtual Engine::Ref<Character> TargetEnemy() const = 0;
  virtual Engine::LayerMask ObstaclesLayerMask() const = 0;

  /// A new state for this robot, built from this context and `args`.
  template <typename State, typename... Args>
  IRobotState::Next Enter(Args&&... args) {
    return States().Make<State>(*this, std::forward<Args>(args)...);
  }

 protected:
  ~IRobotStateContext() = default;

  virtual RobotStates& States() = 0;
};

}  // namespace Feature::Gameplay
