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

/// Where a robot's states are built. Each kind of state has a place of its own, taken while the robot spawns, and a
/// state is rebuilt in the place of the last one of its kind, so that a robot changing its mind in a fight asks for no
/// memory.
class RobotStates {
 public:
  RobotStates() {
    _spares.reserve(Kinds().size());
    for (const MakeSpare make : Kinds()) _spares.push_back(make());
  }

  template <typename State, typename... Args>
  IRobotState::Next Make(Args&&... args) {
    const std::size_t kind = kKind<State>;
    if (_spares.size() <= kind) _spares.resize(kind + 1);
    std::shared_ptr<void>& spare = _spares[kind];
    // A state of this kind that is still running keeps its own place.
    if (!spare || spare.use_count() > 1) spare = NewSpare<State>();
    auto& place = *static_cast<std::optional<State>*>(spare.get());
    place.emplace(std::forward<Args>(args)...);
    return IRobotState::Next(spare, &*place);
  }

 private:
  using MakeSpare = std::shared_ptr<void> (*)();

  template <typename State>
  static std::shared_ptr<void> NewSpare() {
    return std::make_shared<std::optional<State>>();
  }
  static std::vector<MakeSpare>& Kinds() {
    static std::vector<MakeSpare> kinds;
    return kinds;
  }
  static std::size_t AddKind(MakeSpare make) {
    Kinds().push_back(make);
    return Kinds().size() - 1;
  }
  /// Every kind that the program builds anywhere is counted while its static data is set up, before any robot spawns.
  template <typename State>
  static inline const std::size_t kKind = AddKind(&NewSpare<State>);

  std::vector<std::shared_ptr<void>> _spares;
};

/// What a state knows of the robot that runs it.
class IRobotStateContext {
 public:
  virtual Character& Self() const = 0;
  /// The nearest visible enemy when the robot last looked. It may have died since.
  virtual Engine::Ref<Character> TargetEnemy() const = 0;
  virtual Engine::LayerMask ObstaclesLayerMask() const = 0;
  /// The waypoints that the running state follows. The robot keeps them from state to state, and their room with them.
  virtual std::vector<Engine::Vector2>& Path() = 0;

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
