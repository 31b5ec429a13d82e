#pragma once

#include <array>
#include <optional>

#include "battle/behaviours/AIRobotBehaviour.h"
#include "battle/behaviours/PathfindingState.h"

namespace Feature::Gameplay {

class SniperWeaponShooting;

struct SniperBehaviourConfig {
  void Describe(Engine::Fields& fields);

  float DestructionDelay = 0;
  float PathfindingDelay = 0;
  float PathfindingDeltaDistance = 0;
  /// What the sniper wants between itself and its target.
  float SafeDistance = 0;
  /// Degrees a second, while the gun is taking aim.
  float MaxAimingSpeed = 0;
};

/// Keeps its distance. Its aim turns slowly before a shot, so a quick target can get out of the way.
class SniperBehaviour final : public AIRobotBehaviour {
 public:
  Engine::Vector2 AimingDirection() const override { return _smoothAimingDirection; }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  SniperBehaviourConfig _config;
  Engine::Ref<SniperWeaponShooting> _weaponShooting;
  Engine::Vector2 _smoothAimingDirection;
};

/// Goes as far from its target as a free line of fire reaches.
class SniperAimingState final : public PathfindingState {
 public:
  SniperAimingState(IRobotStateContext& context, const SniperBehaviourConfig& config);

  Next Update() override;

 private:
  Engine::Vector2 Destination() override;
  Engine::Vector2 FindStandingPoint(Engine::Vector2 target) const;
  std::optional<Engine::Vector2> CheckDirection(Engine::Vector2 target, Engine::Vector2 direction) const;

  SniperBehaviourConfig _config;
  Engine::Vector2 _destination;
};

/// Runs straight, for as long as some direction leads away from every enemy.
class SniperRunAwayState final : public IRobotState {
 public:
  SniperRunAwayState(IRobotStateContext& context, const SniperBehaviourConfig& config)
      : _context(context), _config(config) {}

  Engine::Vector2 InputDirection() const override { return _moveDirection; }
  Next Update() override;

 private:
  bool UpdateDirection();

  IRobotStateContext& _context;
  SniperBehaviourConfig _config;
  Engine::Vector2 _moveDirection;
  float _timer = 0;
};

/// Makes for the safest of the arena's corners, the middles of its edges and its centre.
class SniperRunToTheCorner final : public PathfindingState {
 public:
  SniperRunToTheCorner(IRobotStateContext& context, const SniperBehaviourConfig& config);

  Next Update() override;

 private:
  Engine::Vector2 Destination() override;
  void FindSafestSpot();

  SniperBehaviourConfig _config;
  std::array<Engine::Vector2, 9> _distantPoints;
  Engine::Vector2 _safestSpot;
};

}  // namespace Feature::Gameplay
