/*
 * Turns a fighter into a stiff statue for a time, then either stands it up again or, if it dies
 * frozen, breaks it into pieces. Freeze switches the muscles off, shows copies of the sprites as
 * ice, and welds the hip to the body and the limbs to the hip. The physics step counts the timer
 * down and chooses between Unfreeze and FallApart. What was changed is remembered in the stiff
 * limb records and the saved mass, friction and gravity, so these must be taken before the new
 * values are set.
 */
#include "battle/modifiers/CharacterFreeze.h"

#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "battle/presentation/CharacterSprites.h"
#include "battle/ragdoll/Ragdoll.h"
#include "battle/ragdoll/RagdollLimb.h"
#include "battle/weapons/ExplosionEffects.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace Feature::Gameplay {

using namespace Engine;
using Jointwell::RagdollLimb;

namespace {
/// Light enough for the welds to hold the limbs stiff.
constexpr float kWeldedLimbMass = 0.05f;
/// Ice on the floor grips as the limbs do, so that a push tips a statue over rather than sliding it away.
constexpr float kStatueFriction = 0.8f;
}  // namespace

void CharacterFreeze::Describe(Fields& fields) {
  fields("_character", _character).OrFromSameObject().Required();
  fields("_sprites", _sprites).OrFromSameObject().Required();
  fields("_frozenMaterial", _frozenMaterial);
  fields("_fallApartForce", _fallApartForce);
  fields("_frozenCharacterGravityScale", _frozenCharacterGravityScale);
}

void CharacterFreeze::Freeze(float duration, float massCoefficient, float meleeVulnerability) {
  // A second freeze only adds time: with 1 second left, 3 more make 4. Going on would save the
  // already altered mass as the normal one, and weld the limbs twice.
  if (_isFrozen) {
    _timer += duration;
    return;
  }

  _character->Boosters().MeleeDamageVulnerabilityWhenFrozen = meleeVulnerability;
  _normalMass = _character->Body()->Mass();
  _character->Body()->SetMass(_normalMass * massCoefficient);
  SetMusclesWorking(false);
  if (_body) _body->SetGravityScale(_frozenCharacterGravityScale);
  ShowIce(true);
  Stiffen();

  _timer = duration;
  _isFrozen = true;
  _character->SetIsFrozen(true);
  _character->Context().GetExplosionEffects()->StartEffect(ExplosionType::FrozenCharacter, _character->Position());
}

void CharacterFreeze::OnStart() {
  _body = GetComponent<Rigidbody2D>();
  if (_body) _gravityScale = _body->GravityScale();
}

void CharacterFreeze::OnPhysicsStep() {
  if (!_isFrozen) return;
  // Death is checked before the timer, so a dead statue never thaws. It stays frozen, and later
  // steps call FallApart again, which then finds no limbs and returns.
  if (_character->IsDead()) return FallApart();
  _timer -= Clock::PhysicsStep();
  if (_timer <= 0) Unfreeze();
}

void CharacterFreeze::OnLateFrame() {
  if (_stiffHip.body) KeepCanvasUpright();
}

/// The health bar reads across, above the statue, whichever way that lies.
void CharacterFreeze::KeepCanvasUpright() {
  if (const Ref<Canvas>& canvas = _character->CharacterCanvas()) {
    canvas->GetTransform().SetPositionAndRotation(GetTransform().Position() + _canvasOffset, 0);
  }
}

void CharacterFreeze::Unfreeze() {
  _character->Body()->SetMass(_normalMass);
  _isFrozen = false;
  _character->SetIsFrozen(false);
  _character->Context().GetExplosionEffects()->StartEffect(ExplosionType::UnfrozenCharacter, _character->Position());
  ShowIce(false);
  if (_body) _body->SetGravityScale(_gravityScale);

  // The body is righted while the limbs are still welded. If they were loosened first, they would
  // not be carried upright with it.
  StandUp();
  for (const StiffLimb& limb : _stiffLimbs) {
    Loosen(limb);
    if (limb.hinge) limb.hinge->SetEnabled(true);
  }
  _stiffLimbs.clear();
  SetMusclesWorking(true);
}

void CharacterFreeze::StandUp() {
  if (!_stiffHip.body) return;
  Rigidbody2D& body = *_character->Body();
  body.SetRotation(0);  // Carries the welded rig along, back onto its feet.
  body.SetFixedRotation(true);
  // One last placement over the upright body, as OnLateFrame stops moving the canvas once the
  // hip's record is cleared.
  KeepCanvasUpright();
  if (const auto collider = GetComponent<Collider2D>()) collider->SetFriction(_normalFriction);
  // The hip kept its own mass while welded, so unlike the limbs it needs none given back.
  _stiffHip.weld->SetEnabled(false);
  DestroyComponent(_stiffHip.weld);
  if (_stiffHip.hinge) _stiffHip.hinge->SetEnabled(true);
  _stiffHip = {};
}

void CharacterFreeze::FallApart() {
  // Limbs are listed only if there was a ragdoll, so this also guards the use of it below.
  if (_stiffLimbs.empty()) return;
  Rigidbody2D& hip = *_character->GetRagdoll()->Hip();
  if (_stiffHip.weld) DestroyComponent(_stiffHip.weld);
  _stiffHip = {};
  // The limbs' own hinges stay disabled too, so nothing that Stiffen joined holds the pieces
  // together.
  DestroyComponent(hip.GetComponent<HingeJoint2D>());
  for (const StiffLimb& limb : _stiffLimbs) {
    Loosen(limb);
    // The push has the same strength at any distance: a limb 3 across and 4 up from the hip, with
    // a force of 10, gets (6, 8).
    limb.body->AddForce((limb.body->Position() - hip.Position()).Normalized() * _fallApartForce);
  }
  _stiffLimbs.clear();
}

void CharacterFreeze::SetMusclesWorking(bool areWorking) {
  for (const auto& limb : GetComponentsInChildren<RagdollLimb>()) {
    // Limbs are weightless while their muscles work, and fall under normal gravity once they are
    // off.
    limb->rigidbody->SetGravityScale(areWorking ? 0 : 1);
    limb->isMuscleActive = areWorking;
    limb->SetEnabled(areWorking);
  }
}

void CharacterFreeze::ShowIce(bool isShown) {
  // The copies are made at the first freeze and afterwards only shown or hidden. Each is sorted
  // one above its source, so that the ice covers it.
  if (_frozenVisuals.empty()) {
    for (const auto& source : _sprites->Sprites()) {
      _frozenVisuals.emplace_back(
          AddSpriteCopy(*source, "_freeze", _frozenMaterial, source->SortingOrder() + 1)->GetSceneObject());
    }
  }
  for (const auto& ice : _frozenVisuals) ice->SetActive(isShown);
}

void CharacterFreeze::Stiffen() {
  if (!_character->GetRagdoll()) return;
  const Ref<Rigidbody2D> hip = _character->GetRagdoll()->Hip();
  WeldToBody(hip);
  for (const auto& limb : GetComponentsInChildren<RagdollLimb>()) {
    // WeldToBody has already dealt with the hip, and it cannot be welded to itself.
    if (limb->rigidbody == hip) continue;
    // The record takes the limb's mass before it is lowered below, which is what Loosen gives
    // back.
    const StiffLimb stiff{limb->rigidbody, limb->GetComponent<HingeJoint2D>(),
                          limb->GetSceneObject().AddComponent<FixedJoint2D>(), limb->rigidbody->Mass()};
    if (stiff.hinge) stiff.hinge->SetEnabled(false);
    // Each limb is welded straight to the hip and not to its neighbour, so the pose at the moment
    // of freezing is held as one piece.
    stiff.weld->SetConnectedBody(hip);
    stiff.body->SetMass(kWeldedLimbMass);
    _stiffLimbs.push_back(stiff);
  }
}

/// The body that carries the fighter's collider turns with the statue, so that the two topple and land together:
/// a statue that turned on its hip above an upright body would come to lie in mid-air.
void CharacterFreeze::WeldToBody(const Ref<Rigidbody2D>& hip) {
  const Ref<Rigidbody2D> body = _character->Body();
  // Without a separate hip the record stays empty, and with it StandUp and the canvas correction
  // do nothing.
  if (!hip || hip == body) return;
  _stiffHip = {hip, hip->GetComponent<HingeJoint2D>(), hip->GetSceneObject().AddComponent<FixedJoint2D>(), hip->Mass()};
  if (_stiffHip.hinge) _stiffHip.hinge->SetEnabled(false);
  _stiffHip.weld->SetConnectedBody(body);
  body->SetFixedRotation(false);
  // Taken before the body can tip, this offset is later added to the fighter's position without
  // being turned.
  if (const Ref<Canvas>& canvas = _character->CharacterCanvas()) _canvasOffset = canvas->GetTransform().LocalPosition();
  if (const auto collider = GetComponent<Collider2D>()) {
    _normalFriction = collider->Friction();
    collider->SetFriction(kStatueFriction);
  }
}

void CharacterFreeze::Loosen(const StiffLimb& limb) {
  limb.weld->SetEnabled(false);  // Its destruction waits for the end of the frame.
  DestroyComponent(limb.weld);
  limb.body->SetMass(limb.normalMass);
}

}  // namespace Feature::Gameplay
