#pragma once

#include <vector>

#include "battle/behaviours/AIRobotBehaviour.h"
#include "battle/behaviours/PathfindingState.h"
#include "engine/assets/Template.h"

namespace Feature::Gameplay {

class HealingRay;

struct HealerBehaviourConfig {
  void Describe(Engine::Fields& fields);

  float DestructionDelay = 0;
  float PathfindingDelay = 0;
  float PathfindingDeltaDistance = 0;
  /// No enemy may be nearer to where the healer is going.
  float SafeDistance = 0;
  int MaxHealingRays = 0;
  /// Percent of the patient's full health a second.
  float HealingSpeed = 0;
};

struct HealingRayInfo {
  Engine::Ref<HealingRay> Ray;
  Engine::Ref<Character> Target;
};

/// Never fights. It heals its longest-serving teammates, hurt or not, from any distance.
class HealerBehaviour final : public AIRobotBehaviour {
 public:
  /// Lets go of the dead, and takes up new patients while there are rays to spare.
  void UpdatePatients();
  void ReleasePatients();

  const std::vector<HealingRayInfo>& HealingRays() const { return _healingRays; }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnStart() override;

  Character* FindNewPatient() const;
  void Treat(Character& patient);
  void Release(HealingRayInfo& info);
  HealingRayInfo& SpareRay();

  HealerBehaviourConfig _config;
  Engine::Template<HealingRay> _healingRayPrefab;

  std::vector<HealingRayInfo> _healingRays;
};

/// Wanders between places that no enemy is near, healing all the while.
class HealerRetreatState final : public PathfindingState {
 public:
  HealerRetreatState(HealerBehaviour& behaviour, const HealerBehaviourConfig& config);

  Next Update() override;

 private:
  Engine::Vector2 Destination() override;
  bool IsSafe(Engine::Vector2 point) const;
  void PickDestination();

  HealerBehaviour& _behaviour;
  HealerBehaviourConfig _config;
  Engine::Vector2 _destination;
  std::vector<Engine::Vector2> _destinationCandidates;
};

}  // namespace Feature::Gameplay
