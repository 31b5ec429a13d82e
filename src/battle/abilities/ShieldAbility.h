#pragma once

#include "battle/abilities/CharacterAbilityBase.h"
#include "battle/flow/BattleKinds.h"
#include "framework/tracking/ObjectTracker.h"

namespace Feature::Gameplay {

/// A bubble in which its own team takes no damage. It is in the battle's tracker while it is active.
class ShieldAbility final : public CharacterAbilityBase, public Plugins::ObjectTracker::ITrackedObject {
 public:
  bool IsActive() const { return _isActive; }
  float Radius() const { return _radius; }
  Configs::TeamId GetTeamId() const;

  void Describe(Engine::Fields& fields) override;

 private:
  void ActivateAbility() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnDisable() override { Deactivate(); }
  void Deactivate();

  Engine::Ref<Engine::SceneObject> _shieldView;
  float _duration = 0;
  float _radius = 0;
  /// For each level above 1.
  float _extraDuration = 0;

  /// Kept because the battle may end before the shield does.
  Engine::Ref<Plugins::ObjectTracker::ObjectTracker> _tracker;
  float _timer = 0;
  bool _isActive = false;
};

}  // namespace Feature::Gameplay
