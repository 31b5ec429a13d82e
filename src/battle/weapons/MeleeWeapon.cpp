/*
 * Drives a melee weapon from the physics step, which tells the animator whether enemies are near
 * and counts down to the strike. The ragdoll's animations raise SwingAnimationStarted, which marks
 * a hit as pending and sets its timer; when that runs out, the step calls Attack.
 * TemporaryDisableActivationDelay cuts the wait short, whether it is called before or after the
 * swing starts.
 */
#include "battle/weapons/MeleeWeapon.h"

#include <utility>

#include "battle/character/Character.h"
#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "battle/presentation/CharacterHaptics.h"
#include "battle/ragdoll/Ragdoll.h"
#include "battle/ragdoll/RagdollAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {

/// An enemy must back off this far beyond the activation radius, so the blade does not flicker at the edge.
constexpr float kSheathingMargin = 1;
// How long a call made before the swing stays in force.
constexpr float kImmediateHitDuration = 0.5f;
constexpr float kStrikeEffectDuration = 0.2f;

}  // namespace

void MeleeWeapon::Describe(Fields& fields) {
  fields("_meleeView", _meleeView).Required();
  fields("_meleeViewInHand", _meleeViewInHand).Required();
  fields("_meleeAttackEffect", _meleeAttackEffect).Required();
  fields("_animator", _animator).Required();
}

void MeleeWeapon::Init(Character& character, const Configs::MeleeWeaponConfig& config,
                       std::shared_ptr<Sprite> weaponSprite) {
  SetEnabled(true);
  _character = character;
  _config = config;
  _meleeView->SetSprite(weaponSprite);
  _meleeViewInHand->SetSprite(std::move(weaponSprite));
  ShowViews(true);
  character.GetRagdoll()->GetRagdollAnimations()->SwingAnimationStarted.Subscribe(this,
                                                                                  &MeleeWeapon::SwingAnimationStarted);
}

void MeleeWeapon::Disable() {
  // The flash is put out here because the step that would time it out belongs to the component
  // being disabled.
  EndStrike();
  ShowViews(false);
  SetEnabled(false);
}

void MeleeWeapon::SwingAnimationStarted() {
  // A swing that starts while a hit is pending leaves the running timer alone. With a delay of
  // 0.3, a second start at 0.1 does not put off the strike.
  if (std::exchange(_delayedHit, true)) return;
  _timer = _immedeateHitMode ? 0 : _config.ActivationDelay;
}

void MeleeWeapon::TemporaryDisableActivationDelay() {
  // A pending hit lands on the next step. Without one, a window opens in which a new swing gets no
  // delay; a hit does not close it.
  if (_delayedHit) {
    _timer = 0;
  } else {
    _immedeateHitMode = true;
    _immedeateHitTimer = kImmediateHitDuration;
  }
}

void MeleeWeapon::OnPhysicsStep() {
  // This runs before the check on the character, so the flash still ends when the wielder can no
  // longer attack.
  if (_strikeTimer > 0) {
    _strikeTimer -= Clock::PhysicsStep();
    if (_strikeTimer <= 0) EndStrike();
  }
  if (!_character || !_character->CanAttack()) {
    SetEnemiesAround(false);
    // A hit interrupted here is dropped, not resumed, and a new swing has to start.
    _delayedHit = _immedeateHitMode = false;
    return;
  }

  // The exchange yields the old side, so the animator is told only when the side changes.
  if (std::exchange(_looksLeft, _character->LooksLeft()) != _character->LooksLeft())
    _animator->SetBool("LooksLeft", _looksLeft);
  // With an activation radius of 3, the blade is drawn at 3 and put away only beyond 4.
  SetEnemiesAround(DistanceToEnemies() <= _config.ActivationRadius + (_enemiesAround ? kSheathingMargin : 0));

  if (_immedeateHitMode) {
    _immedeateHitTimer -= Clock::PhysicsStep();
    _immedeateHitMode = _immedeateHitTimer >= 0;
  }
  if (_delayedHit) {
    _timer -= Clock::PhysicsStep();
    if (_timer <= 0) Attack();
  }
}

void MeleeWeapon::ShowViews(bool isShown) {
  _meleeView->GetSceneObject().SetActive(isShown);
  _meleeViewInHand->GetSceneObject().SetActive(isShown);
}

void MeleeWeapon::SetEnemiesAround(bool enemiesAround) {
  if (std::exchange(_enemiesAround, enemiesAround) != enemiesAround) _animator->SetBool("EnemiesAround", enemiesAround);
}

bool MeleeWeapon::CanStrike(const Character& other) const {
  return other.GetTeamId() != _character->GetTeamId() && !other.IsInvisible();
}

float MeleeWeapon::DistanceToEnemies() const {
  const Vector2 position = GetTransform().Position();
  // The root of the least square is the least of the roots, so one root serves for all.
  float nearestSquared = Math::kInfinity;
  for (const Character& other : _character->Context().GetCharactersPool()->Opponents(_character->GetTeamId())) {
    // Visibility is at hand in the fighter; its health and its place are further away.
    if (other.IsInvisible() || other.IsDead()) continue;
    nearestSquared = std::min(nearestSquared, (other.Position() - position).SquaredLength());
  }
  // With no visible living enemy the root is still infinite, and kFarAway is returned instead.
  return std::min(kFarAway, std::sqrt(nearestSquared));
}

void MeleeWeapon::Attack() {
  const CharacterBoosters& boosters = _character->Boosters();
  const DamageType type = _config.CanCut ? DamageType::Blade : DamageType::Hit;
  // The wielder may be in this list; CanStrike drops it together with its team.
  for (const Character& other : _character->Context().GetCharactersPool()->AliveCharacters()) {
    const Vector2 offset = other.Position() - GetTransform().Position();
    // The damage radius is separate from the activation radius, so a swing may reach nobody. The
    // strike is shown all the same.
    if (!CanStrike(other) || offset.Length() > _config.DamageRadius) continue;
    other.Health().DealDamage(type, _config.Damage * boosters.MeleeDamageMultiplier(), _character, offset.Normalized(),
                              boosters.WeaponIsCharged() ? DamageModifierFlags::Charged : DamageModifierFlags::None);
  }
  // While an earlier flash is still up, the damage is dealt but the haptics and the trigger are
  // not repeated.
  if (!_meleeAttackEffect->IsActiveSelf()) ShowStrike();
  // Left set, this would repeat the attack on every step, as the timer has already run out.
  _delayedHit = false;
}

void MeleeWeapon::ShowStrike() {
  if (_character->Haptics()) _character->Haptics()->OnMeleeAttack();
  _meleeAttackEffect->SetActive(true);
  _animator->SetTrigger("ReadyToHit");
  _strikeTimer = kStrikeEffectDuration;
}

void MeleeWeapon::EndStrike() {
  _strikeTimer = 0;
  _meleeAttackEffect->SetActive(false);
}

}  // namespace Feature::Gameplay
