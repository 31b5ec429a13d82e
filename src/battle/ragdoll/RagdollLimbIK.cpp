/*
 * Bends a chain of jointed limbs toward a target by computing joint positions and writing the
 * resulting angles to the limbs' muscles. OnLateFrame rebuilds the chain when its settings no
 * longer match, then Solve reads the current positions, works on copies of them and hands over to
 * SetMuscles. Link lengths are measured only on a rebuild, while positions are refreshed on each
 * solve. Index 0 is the root, which stays where it is.
 */
#include "battle/ragdoll/RagdollLimbIK.h"

#include <algorithm>

#include "battle/ragdoll/RagdollLimb.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace Jointwell {

using namespace Engine;

namespace {

Ref<SceneObject> NextLimb(const SceneObject& limb) {
  const Ref<Joint2D> joint = limb.GetComponent<Joint2D>();
  return joint && joint->ConnectedBody() ? &joint->ConnectedBody()->GetSceneObject() : nullptr;
}

/// The limb and all that it hangs from, each once.
std::vector<Ref<SceneObject>> FollowJoints(Ref<SceneObject> limb) {
  std::vector<Ref<SceneObject>> chain;
  // The count test ends the walk when joints lead back to a limb already listed; without it a ring
  // of joints would loop forever.
  for (; limb && std::ranges::count(chain, limb) == 0; limb = NextLimb(*limb)) chain.push_back(limb);
  return chain;
}

}  // namespace

void RagdollLimbIK::Describe(Fields& fields) {
  fields("ikTarget", ikTarget);
  fields("firstLimb", firstLimb);
  fields("lastLimb", lastLimb);
  fields("chainLengthResolver", chainLengthResolver);
  fields("chainLength", chainLength);
  fields("isActive", isActive);
  fields("iterations", iterations);
  fields("isUseIKForce", isUseIKForce);
  fields("ikMuscleForce", ikMuscleForce);
  fields("forceLimbToBeActive", forceLimbToBeActive);
  fields("angleOffset", angleOffset);
}

void RagdollLimbIK::OnLateFrame() {
  if (!isActive || !ikTarget || !firstLimb) return;
  if (NeedsSetUp()) initialize();
  Solve(ikTarget->GetTransform().Position());
}

ChainLengthResolver RagdollLimbIK::UsableResolver() const {
  // An automatic length needs lastLimb to measure to, so without one the chain falls back to the
  // manual length.
  return lastLimb ? chainLengthResolver : ChainLengthResolver::Manually;
}

bool RagdollLimbIK::NeedsSetUp() const {
  // After a set-up chainLength is one less than the number of links, so editing it triggers a
  // rebuild. So does a link whose transform is gone.
  return chainLength != std::ssize(limbs) - 1 || limbs.empty() || currentChainLengthResolver != UsableResolver() ||
         std::ranges::any_of(limbs, [](const Link& link) { return !link.transform; });
}

void RagdollLimbIK::initialize() {
  // Must be set before isAutomaticChainLengthResolver is asked below, as that reads this field.
  currentChainLengthResolver = UsableResolver();
  limbs.clear();
  const std::vector<Ref<SceneObject>> chain = FollowJoints(firstLimb);
  if (chain.empty()) return;

  if (isAutomaticChainLengthResolver())
    chainLength = static_cast<int>(std::ranges::find(chain, lastLimb) - chain.begin());
  // A lastLimb that is not on the chain makes find return the end, one past the last index, and
  // the clamp then takes the whole chain. Of 3 limbs, 3 becomes 2.
  chainLength = Math::Clamp(chainLength, 0, static_cast<int>(chain.size()) - 1);
  // The joints were followed from the end, so this runs backwards to store the root first. For
  // hand, forearm and upper arm with chainLength 2, the links are upper arm, forearm, hand, and
  // the hand's length is 0.
  for (int i = chainLength; i >= 0; --i) {
    Transform& transform = chain[i]->GetTransform();
    const float length = i > 0 ? Distance(transform.Position(), chain[i - 1]->GetTransform().Position()) : 0;
    limbs.push_back({transform, chain[i]->GetComponent<RagdollLimb>(), {}, length});
  }
}

void RagdollLimbIK::Solve(Vector2 target) {
  float reach = 0;
  for (Link& link : limbs) {
    link.position = link.transform->Position();
    reach += link.length;
  }

  const Vector2 toTarget = target - limbs.front().position;
  // Out of reach, the chain is laid straight toward the target and no passes are needed. A chain
  // of length 0 has reach 0 and always comes here, so ReachBackward never moves its only link.
  if (toTarget.Length() >= reach) {
    for (int i = 0; i < chainLength; ++i)
      limbs[i + 1].position = limbs[i].position + toTarget.Normalized() * limbs[i].length;
  } else {
    for (int pass = 0; pass < iterations; ++pass) {
      ReachBackward(target);
      ReachForward();
    }
  }
  SetMuscles(target);
}

void RagdollLimbIK::ReachBackward(Vector2 target) {
  limbs.back().position = target;
  // Stops before index 0 to leave the root in place. ReachForward then restores the lengths
  // outward from it, which may pull the end off the target again until the next pass.
  for (int i = chainLength - 1; i > 0; --i) {
    const Vector2 next = limbs[i + 1].position;
    limbs[i].position = next + (limbs[i].position - next).Normalized() * limbs[i].length;
  }
}

void RagdollLimbIK::ReachForward() {
  for (int i = 0; i < chainLength; ++i) {
    const Vector2 joint = limbs[i].position;
    limbs[i + 1].position = joint + (limbs[i + 1].position - joint).Normalized() * limbs[i].length;
  }
}

void RagdollLimbIK::SetMuscles(Vector2 target) {
  for (int i = 0; i <= chainLength; ++i) {
    RagdollLimb* limb = limbs[i].limb.Get();
    if (!limb) continue;
    const Vector2 next = i < chainLength ? limbs[i + 1].position : target;
    // These overwrite the limb's own settings on each late frame, so values set elsewhere do not
    // last while the chain is active.
    if (forceLimbToBeActive) limb->isMuscleActive = true;
    if (isUseIKForce) limb->muscleForce = ikMuscleForce;
    // Measured from straight down, so a link whose next joint is right below it gets 0 plus
    // angleOffset.
    limb->muscleRotation = SignedAngle(Vector2::Down(), (next - limbs[i].position).Normalized()) + angleOffset;
  }
}

}  // namespace Jointwell
