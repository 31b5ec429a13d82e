/*
 * Turns a fighter's posed rig into a loose one on death and throws it along a direction.
 * OnRagdollDied first stops the creature and its muscles through GoLimp, then pushes the body,
 * hides the head if asked, and may part one hinge, at the head or at the body. A rig without a
 * RagdollCreature is left as it is.
 */
#include "battle/ragdoll/RagdollDeath.h"

#include "battle/ragdoll/Ragdoll.h"
#include "battle/ragdoll/RagdollCreature.h"
#include "battle/ragdoll/RagdollFlipping.h"
#include "battle/ragdoll/RagdollLimbIK.h"
#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;
using namespace Jointwell;

namespace {
constexpr float kBeheadingChance = 0.5f;
}

void RagdollDeath::Describe(Fields& fields) {
  fields("_dieForce", _dieForce);
  fields("_headForce", _headForce);
  fields("_headRotationForce", _headRotationForce);
  fields("_bloodEffectBody", _bloodEffectBody);
  fields("_bloodEffectHead", _bloodEffectHead);
  fields("_body", _body).Required();
  fields("_head", _head).Required();
  fields("_hip", _hip).Required();
}

void RagdollDeath::OnRagdollDied(Vector2 direction, bool canCut, bool headExplosion) {
  const Ref<RagdollCreature> creature = GetComponent<RagdollCreature>();
  if (!creature) return;
  creature->SetEnabled(false);

  GoLimp();
  GetComponentInParent<Ragdoll>()->Body()->AddForce(direction * _dieForce);
  if (headExplosion) _head->SetActive(false);
  if (canCut) Random::Value() < kBeheadingChance ? Behead(direction) : CutInHalf();
}

void RagdollDeath::GoLimp() {
  const bool looksLeft = GetComponent<RagdollFlipping>()->LooksLeft();
  for (const auto& limb : GetComponentsInChildren<RagdollLimb>()) {
    limb->rigidbody->SetGravityScale(1);
    limb->isMuscleActive = false;
    limb->SetEnabled(false);

    const Ref<HingeJoint2D> hinge = limb->GetComponent<HingeJoint2D>();
    if (!hinge) continue;
    // The limits are set for a rig that looks right, so they are mirrored about zero. The ends
    // also trade places to keep lower below upper: -10 to 90 becomes -90 to 10.
    if (looksLeft) hinge->SetLimits({-hinge->Limits().upper, -hinge->Limits().lower});
    hinge->SetUseLimits(_hip != &limb->GetSceneObject());  // The hip hangs from the root, which cannot turn.
  }
  // A chain left active could switch the muscles back on through forceLimbToBeActive.
  for (const auto& chain : GetComponentsInChildren<RagdollLimbIK>()) chain->isActive = false;
}

void RagdollDeath::CutInHalf() {
  _body->GetComponent<HingeJoint2D>()->SetEnabled(false);
  if (_bloodEffectBody) _bloodEffectBody->SetActive(true);
}

void RagdollDeath::Behead(Vector2 direction) {
  _head->GetComponent<HingeJoint2D>()->SetEnabled(false);
  if (_bloodEffectHead) _bloodEffectHead->SetActive(true);
  const Ref<Rigidbody2D> head = _head->GetComponent<Rigidbody2D>();
  head->AddForce(direction * _headForce);
  // The spin grows with the angle away from straight up: a level direction is 90 degrees off, so
  // its size is 15 * 90 = 1350 by default, and an upward one gives none.
  head->AddTorque(_headRotationForce * SignedAngle(Vector2::Up(), direction));
}

}  // namespace Feature::Gameplay
