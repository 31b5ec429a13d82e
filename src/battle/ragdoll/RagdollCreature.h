#pragma once

#include <vector>

#include "battle/ragdoll/RagdollLimb.h"

namespace Engine {
class Animator;
}

namespace Jointwell {

/// The root of an active ragdoll: its limbs, whether it stands on the ground, and all their contacts in one place.
class RagdollCreature final : public Engine::Component {
 public:
  void Initialize();
  std::vector<Engine::Ref<RagdollLimb>> GetAllRagdollLimbs() const;

  void SetMuscleActive(bool isActive);
  void ActivateAllMuscles() { SetMuscleActive(true); }
  void DeactivateAllMuscles() { SetMuscleActive(false); }
  void ResetAllMuscleRotations();
  void SyncAllMuscleRotationsWithObject();
  void PlayWalkAnimation(Engine::Vector2 moveVector);

  void ForEachLimb(auto action) const {
    for (const auto& limb : ragdollLimbs) {
      if (limb) action(*limb);
    }
  }

  void Describe(Engine::Fields& fields) override;

  bool isGrounded = false;
  bool deactivateMusclesInAir = true;
  float deactivateMusclesInAirDelay = 0.2f;
  float lastGroundedTime = 0;
  bool isDead = false;
  std::vector<Engine::Ref<RagdollLimb>> ragdollLimbs;
  /// The limb marked as the centre, or else the heaviest.
  Engine::Ref<RagdollLimb> centerOfMass;
  bool useAnimation = false;
  Engine::Ref<Engine::Animator> animator;

  RagdollLimbCollisionEvent OnRagdollLimbCollisionEnter2D;
  RagdollLimbCollisionEvent OnRagdollLimbCollisionExit2D;
  RagdollLimbTriggerEvent OnRagdollLimbTriggerEnter2D;
  RagdollLimbTriggerEvent OnRagdollLimbTriggerExit2D;

 private:
  void OnCreate() override { Initialize(); }
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;

  void RelayContactsOf(RagdollLimb& limb);
};

}  // namespace Jointwell
