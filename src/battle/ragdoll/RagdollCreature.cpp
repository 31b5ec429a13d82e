/*
 * Collects the limbs of a ragdoll and treats them as one body. `Initialize` finds the limbs, picks
 * a centre and forwards their contact events to the creature's own. Each frame then works out
 * whether any limb is grounded, and the physics step uses that to switch the muscles on or off.
 */
#include "battle/ragdoll/RagdollCreature.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace Jointwell {

using namespace Engine;

namespace {

void RemoveListeners(RagdollLimb& limb) {
  limb.OnRagdollLimbCollisionEnter2D.Clear();
  limb.OnRagdollLimbCollisionExit2D.Clear();
  limb.OnRagdollLimbTriggerEnter2D.Clear();
  limb.OnRagdollLimbTriggerExit2D.Clear();
}

}  // namespace

void RagdollCreature::Describe(Fields& fields) {
  fields("deactivateMusclesInAir", deactivateMusclesInAir);
  fields("deactivateMusclesInAirDelay", deactivateMusclesInAirDelay);
  fields("isDead", isDead);
  fields("useAnimation", useAnimation);
  fields("animator", animator);
}

// This may run more than once, so each limb's listeners are cleared before the relays are added,
// or contacts would be raised twice. The clearing also drops listeners that others put on the
// limbs, so they should subscribe to the creature's events instead.
void RagdollCreature::Initialize() {
  ragdollLimbs = GetAllRagdollLimbs();
  Ref<RagdollLimb> marked;
  Ref<RagdollLimb> heaviest;
  ForEachLimb([&](RagdollLimb& limb) {
    RemoveListeners(limb);
    RelayContactsOf(limb);
    if (limb.isCenterOfRagdoll) marked = limb;
    // The strict comparison keeps the first of equals: masses 2, 5 and 5 choose the second limb.
    // If several limbs are marked as the centre, the last one wins.
    if (!heaviest || limb.rigidbody->Mass() > heaviest->rigidbody->Mass()) heaviest = limb;
  });
  centerOfMass = marked ? marked : heaviest;
}

std::vector<Ref<RagdollLimb>> RagdollCreature::GetAllRagdollLimbs() const {
  return GetComponentsInChildren<RagdollLimb>();
}

void RagdollCreature::SetMuscleActive(bool isActive) {
  ForEachLimb([=](RagdollLimb& limb) { limb.isMuscleActive = isActive; });
}

void RagdollCreature::ResetAllMuscleRotations() {
  ForEachLimb([](RagdollLimb& limb) { limb.ResetMuscleRotation(); });
}

void RagdollCreature::SyncAllMuscleRotationsWithObject() {
  ForEachLimb([](RagdollLimb& limb) { limb.SyncMuscleRotationWithObject(); });
}

void RagdollCreature::PlayWalkAnimation(Vector2 moveVector) {
  if (!animator || !useAnimation) return;
  // With no sideways movement both bools become false.
  animator->SetBool("WalkR", moveVector.x > 0);
  animator->SetBool("WalkL", moveVector.x < 0);
}

void RagdollCreature::OnFrame() {
  // A lost centre makes the creature gather its limbs again and choose another.
  if (!ragdollLimbs.empty() && !centerOfMass) Initialize();
  isGrounded = std::ranges::any_of(ragdollLimbs, [](const auto& limb) { return limb && limb->isGrounded; });
}

void RagdollCreature::OnPhysicsStep() {
  if (!deactivateMusclesInAir) return;
  // While this option is on, a grounded creature gets its muscles back on every step, which
  // overrides a `DeactivateAllMuscles` call from elsewhere. With a delay of 0.2 and the last
  // contact at 3.0, they go off from 3.2.
  if (isGrounded) {
    ActivateAllMuscles();
    lastGroundedTime = Clock::Time();
  } else if (Clock::Time() >= lastGroundedTime + deactivateMusclesInAirDelay) {
    DeactivateAllMuscles();
  }
}

void RagdollCreature::OnDestroy() { ForEachLimb(RemoveListeners); }

void RagdollCreature::RelayContactsOf(RagdollLimb& limb) {
  // One generic lambda serves both collision and trigger events. It holds a reference to an event
  // of this creature, so the subscriptions must not outlive it, and `OnDestroy` clears them.
  const auto relay = [this](auto& from, auto& to) {
    from.Subscribe(this, [&to](RagdollLimb& source, auto& contact) { to.Raise(source, contact); });
  };
  relay(limb.OnRagdollLimbCollisionEnter2D, OnRagdollLimbCollisionEnter2D);
  relay(limb.OnRagdollLimbCollisionExit2D, OnRagdollLimbCollisionExit2D);
  relay(limb.OnRagdollLimbTriggerEnter2D, OnRagdollLimbTriggerEnter2D);
  relay(limb.OnRagdollLimbTriggerExit2D, OnRagdollLimbTriggerExit2D);
}

}  // namespace Jointwell
