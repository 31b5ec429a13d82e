#pragma once

#include <vector>

#include "battle/abilities/CharacterAbilityBase.h"
#include "engine/core/Rect.h"
#include "engine/scene/Layer.h"

namespace Feature::Gameplay {

class AIRobotBehaviour;

/// Asks in each physics step whether this is a good moment for the ability, as long as that is ready and its fighter is
/// neither frozen nor invisible. MTTH is a mean time to happen, in seconds.
class MomentaryActivationLogic : public AIAbilityActivationLogic {
 public:
  void Describe(Engine::Fields& fields) override;

 protected:
  virtual bool IsGoodMoment(const Character& fighter) = 0;

  float DistanceTo(const Character& other) const;
  /// The living, the invisible included.
  int EnemiesNearerThan(float distance) const;
  /// The fighter's health ratio; on the player's team, that of the worst off among it and its teammates within reach.
  float LowestHealthWithin(float reach) const;

  Engine::Ref<CharacterAbilityBase> _ability;
  /// Absent on a fighter that is no robot.
  Engine::Ref<AIRobotBehaviour> _behaviour;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
};

/// A logic that is the quicker to decide the more enemies it can hit.
class CrowdActivationLogic : public MomentaryActivationLogic {
 public:
  void Describe(Engine::Fields& fields) override;

 protected:
  bool DecidesAgainst(int enemies) const;

 private:
  // For one enemy, for two, and so on; the last entry serves for any more.
  std::vector<float> _mtthPerEnemiesCountEnemy;
  std::vector<float> _mtthPerEnemiesCountPlayer;
};

/// A healthy robot dashes after a target out of range, and a hurt one away from a target at arm's length.
class DashAbilityActivationLogic final : public MomentaryActivationLogic {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  bool IsGoodMoment(const Character& fighter) override;
  bool CanChase(const Character& fighter, const Character& target) const;

  Engine::LayerMask _obstacles;
  float _chaseUseMtth = 0;
  float _retreatUseMtth = 0;
};

/// Throws when enemies are in an area in front of the robot.
class GrenadeAbilityActivationLogic final : public CrowdActivationLogic {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  bool IsGoodMoment(const Character& fighter) override;

  /// Around a robot that looks right.
  Engine::Rect _targetRect;
};

/// Fires when the robot aims roughly at its target, with nothing in the way.
class MissilesAbilityActivationLogic final : public CrowdActivationLogic {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  bool IsGoodMoment(const Character& fighter) override;

  Engine::LayerMask _obstacles;
  float _maxDistanceToEnemy = 0;
};

/// Shields the sooner, the more enemies are near and the worse somebody under the bubble is hurt.
class ShieldAbilityActivationLogic final : public MomentaryActivationLogic {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  bool IsGoodMoment(const Character& fighter) override;
  int ThreatTo(const Character& fighter) const;

  float _safeDistanceFar = 0;
  float _safeDistanceClose = 0;
};

/// Waits for a crowd.
class FreezeAbilityActivationLogic final : public MomentaryActivationLogic {
 private:
  bool IsGoodMoment(const Character& fighter) override;
};

}  // namespace Feature::Gameplay
