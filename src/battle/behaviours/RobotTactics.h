#pragma once

#include "battle/behaviours/RobotState.h"

// The judgements that several robot states share.

namespace Feature::Gameplay {

/// Present, and not dead.
bool IsAlive(const Engine::Ref<Character>& character);
bool IsBadlyHurt(const Character& character);
/// Asked once in each physics step. Only a healthy robot with a melee weapon ever does.
bool DecidesToCharge(const Character& robot, float meanTimeToHappen);

/// Whether something that takes this many seconds on average happens in this physics step.
bool HappensNow(float meanTimeToHappen);
/// Turns the direction at random: not at all with an accuracy of 1, and by up to a right angle with 0.
Engine::Vector2 Scatter(Engine::Vector2 direction, float accuracy);
bool IsLineClear(Engine::Vector2 from, Engine::Vector2 to, Engine::LayerMask obstacles);

/// To the nearest living fighter that is not on `self`'s team, the invisible included; `kFarAway` if there is none.
float DistanceToEnemies(const Character& self, Engine::Vector2 point);

struct EscapeRoute {
  /// How often a fleeing robot looks for a better one, in seconds.
  static constexpr float kUpdateDelay = 0.2f;

  Engine::Vector2 direction;
  /// From where the route ends to the nearest enemy.
  float distanceToEnemies = 0;
};

/// Among the directions within `maxTurn` degrees of straight away from the robot's target, the one that ends farthest
/// from every enemy.
EscapeRoute FindEscapeRoute(const IRobotStateContext& robot, float rayLength, float maxTurn);

/// Where a gunman stands: within range of its target and with a free line of fire, picked anew from time to time.
class FiringPosition {
 public:
  explicit FiringPosition(float updateDelay) : _updateDelay(updateDelay) {}

  /// Once in each physics step.
  void Tick();
  /// In melee, or without a gun, the next position picked is the target's own.
  Engine::Vector2 Destination(const IRobotStateContext& robot, bool melee = false);

 private:
  void UpdateDestinationOffset(const IRobotStateContext& robot);

  float _updateDelay;
  float _destinationOffsetUpdateTimer = 0;
  Engine::Vector2 _destinationOffset;
};

}  // namespace Feature::Gameplay
