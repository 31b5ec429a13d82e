#pragma once

#include "battle/abilities/CharacterAbilityBase.h"
#include "battle/flow/BattleKinds.h"
#include "framework/tracking/ObjectsPool.h"

namespace Feature::Gameplay {

/// A bubble in which its own team takes no damage. It is in the battle's tracker while it is active.
class ShieldAbility final : public CharacterAbilityBase, public Plugins::ObjectTracker::ITrackedObject {
 public:
  bool IsActive() const { return _isActive; }
  float Radius() const { return _radius; }
  Configs::TeamId GetTeamId() const;

 private:
  void ActivateAbility() override;

  float _radius = 0;
  bool _isActive = false;
};

}  // namespace Feature::Gameplay
