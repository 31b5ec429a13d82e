/*
 * Holds a fighter's health and carries a hit through from damage to death. DealDamage drops hits
 * on the dead or shielded, applies boosters, shows the hit, and starts the death sequence once
 * health is used up. The kill is announced first; the effects, bonuses and collapse of the body
 * follow. Init must come before any hit, since shields and effects are reached through the
 * context.
 */
#include "battle/character/CharacterHealth.h"

#include "battle/abilities/ShieldAbility.h"
#include "battle/arena/BonusSpawner.h"
#include "battle/camera/GameplayCamera.h"
#include "battle/character/Character.h"
#include "battle/character/CharacterHealing.h"
#include "battle/flow/GameplayContext.h"
#include "battle/flow/OnCharacterKilled.h"
#include "battle/hud/DamageNumbers.h"
#include "battle/hud/RedVignetteDamageEffect.h"
#include "battle/hud/UIContainer.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "battle/modifiers/MasteryRewards.h"
#include "battle/presentation/CharacterDamageEffect.h"
#include "battle/presentation/CharacterHaptics.h"
#include "battle/presentation/CriticalDamageText.h"
#include "battle/ragdoll/Ragdoll.h"
#include "battle/ragdoll/RagdollDeath.h"
#include "battle/weapons/ExplosionEffects.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {
constexpr float kDeathEffectDuration = 1;
}

void CharacterHealth::Describe(Fields& fields) {
  fields("_character", _character).OrFromSameObject().Required();
  fields("_criticalDamageText", _criticalDamageText);
  fields("_healing", _healing).OrFromSameObject();
}

void CharacterHealth::Init(GameplayContext& context, const Configs::CharacterHealthConfig& config) {
  _context = context;
  _config = config;
  _health = config.MaxHealth;
}

void CharacterHealth::DealDamage(DamageType damageType, float value, Ref<Character> attacker, Vector2 direction,
                                 DamageModifierFlags flags) {
  if (_isDead || IsProtectedByShield()) return;

  const float amount = _character->Boosters().ApplyDamageTakenModifiers(value, attacker, damageType);
  _health -= amount;
  // Shown and reported before the death check, so the killing blow also gets its number, and a hit
  // cut down to zero still restarts the recovery delay.
  ShowHit(amount, flags);
  OnDamageReceived();
  if (_health > 0) return;

  // Set before anyone is told: damage dealt in answer to the news then returns at the top, and the
  // death cannot run twice.
  _isDead = true;
  AnnounceDeath(attacker, damageType);
  OnDied(direction, damageType, HasFlag(flags, DamageModifierFlags::Critical));
}

bool CharacterHealth::Heal(float value) {
  if (_isDead || _health >= _config.MaxHealth) return false;
  // At 95 of 100, healing 10 gives 100 and returns true; the next call returns false.
  _health = std::min(_health + value, _config.MaxHealth);
  return true;
}

bool CharacterHealth::IsProtectedByShield() const {
  for (const auto& shield : _context->GetObjectTracker().Get<ShieldAbility>()) {
    // An active shield of the same team covers the fighter, whoever raised it. A fighter exactly
    // at the radius is outside.
    if (shield->IsActive() && shield->GetTeamId() == _character->GetTeamId() &&
        Distance(shield->GetTransform().Position(), _character->Position()) < shield->Radius()) {
      return true;
    }
  }
  return false;
}

void CharacterHealth::ShowHit(float amount, DamageModifierFlags flags) {
  _context->GetDamageNumbers()->ShowDamageNumber(amount, _character->Position());
  if (_criticalDamageText && HasFlag(flags, DamageModifierFlags::Critical)) _criticalDamageText->Show();
  if (HasFlag(flags, DamageModifierFlags::Charged)) {
    _context->GetExplosionEffects()->StartEffect(ExplosionType::ChargedWeaponDamage, _character->Position());
  }
}

void CharacterHealth::OnDamageReceived() {
  if (_character->Haptics()) _character->Haptics()->OnDamaged();
  if (_character->DamageEffect()) _character->DamageEffect()->OnDamaged();
  // The vignette covers the player's own screen, so hits on other fighters do not raise it.
  if (_character->GetCharacterType() == Configs::CharacterType::Player)
    _context->GetUIContainer()->DamageEffect()->Show();
  if (_healing) _healing->OnDamageReceived();
}

void CharacterHealth::AnnounceDeath(Ref<Character> attacker, DamageType damageType) {
  if (const auto& mastery = _context->GetMasteryRewards())
    mastery->OnCharacterKilled(*_character, attacker, IsMelee(damageType));
  _context->EventBus().Post(GameplayEvents::OnCharacterKilled{_character, attacker});
}

void CharacterHealth::OnDied(Vector2 direction, DamageType damageType, bool critical) {
  if (_character->Haptics()) _character->Haptics()->OnKilled();
  _context->GetExplosionEffects()->StartEffect(ExplosionType::PlayerExplosion, _character->Position(),
                                               kDeathEffectDuration);
  _context->MainCamera()->Shake();
  // Without a ragdoll the fighter leaves only the explosion and the shake: no bonuses and no
  // collapse.
  if (!_character->GetRagdoll()) return;

  const bool isEnemy = _character->GetTeamId() == Configs::TeamId::Enemies;
  // Comes before the freeze test, so a frozen enemy still drops its bonuses.
  if (isEnemy) _context->GetBonusSpawner()->SpawnBonuses(_character->Position());
  if (_character->IsFrozen()) return;  // The freeze shatters its own statues.

  const bool isSharp = damageType == DamageType::Blade || damageType == DamageType::Disk;
  // The two special endings exclude each other and are kept for enemies: a critical hit of any
  // type explodes the head, a plain Blade or Disk hit cuts, and other deaths get neither.
  Collapse(direction, isEnemy && !critical && isSharp, isEnemy && critical);
}

void CharacterHealth::Collapse(Vector2 direction, bool cut, bool headExplosion) {
  if (const auto collider = _character->GetComponent<Collider2D>()) collider->SetEnabled(false);
  if (const auto death = _character->GetComponentInChildren<RagdollDeath>())
    death->OnRagdollDied(direction, cut, headExplosion);
  if (headExplosion) {
    // The ragdoll needs no test here: OnDied has already returned for a fighter without one.
    _context->GetExplosionEffects()->StartEffect(ExplosionType::CriticalDamageHeadExplosion,
                                                 _character->GetRagdoll()->Head()->Position(), kDeathEffectDuration);
  }
}

}  // namespace Feature::Gameplay
