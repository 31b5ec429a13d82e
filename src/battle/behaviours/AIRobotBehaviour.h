#pragma once

#include <memory>
#include <vector>

#include "battle/behaviours/CharacterBehaviour.h"
#include "battle/behaviours/RobotState.h"

namespace Feature::Gameplay {

/// The frame of a robot's brain: it picks a target as fast as the robot reacts, aims as well as the robot can, and runs
/// one state at a time. A subclass builds the first state in its `OnStart`.
class AIRobotBehaviour : public CharacterBehaviour, public IRobotStateContext {
 public:
  AIRobotBehaviour() { _path.reserve(kPathRoom); }

  void AddCharacterAbility(Engine::Ref<CharacterAbilityBase> ability, int level) override;
  Engine::Vector2 InputDirection() const override;
  Engine::Vector2 AimingDirection() const override { return _aimingDirection; }

  Character& Self() const override { return *GetCharacter(); }
  Engine::Ref<Character> TargetEnemy() const override { return _target; }
  Engine::LayerMask ObstaclesLayerMask() const override { return _obstaclesLayerMask; }
  std::vector<Engine::Vector2>& Path() override { return _path; }

  template <typename State>
  bool IsIn() const {
    return dynamic_cast<const State*>(_currentState.get()) != nullptr;
  }

  void Describe(Engine::Fields& fields) override;

 protected:
  void OnPhysicsStep() override;
  virtual void UpdateAimingTarget();
  RobotStates& States() override { return _states; }

  /// None once a state has ended the run.
  std::shared_ptr<IRobotState> _currentState;

 private:
  /// Waypoints that a path has room for before it grows, which only a search for a longer one makes it do.
  static constexpr std::size_t kPathRoom = 32;

  RobotStates _states;
  Engine::LayerMask _obstaclesLayerMask;
  std::vector<Engine::Vector2> _path;

  Engine::Ref<Character> _target;
  Engine::Vector2 _aimingDirection;
  float _reactionTimer = 0;
};

}  // namespace Feature::Gameplay
