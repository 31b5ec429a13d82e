/*
 * Wires one fighter together: its brain, movement, aim, health, boosters, body and weapons. Init
 * comes first, since it stores the context and brain that later calls read. A ranged weapon is
 * created from a template under the ragdoll's weapon root, while a melee weapon is already part of
 * the fighter and is only configured. JustSpawned holds back attacks for a time after Init.
 */
#include "battle/character/Character.h"

#include "battle/behaviours/CharacterBehaviour.h"
#include "battle/character/CharacterEffectIcon.h"
#include "battle/character/CharacterKickback.h"
#include "battle/flow/GameplayContext.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "battle/presentation/CharacterDamageEffect.h"
#include "battle/presentation/CharacterHaptics.h"
#include "battle/presentation/CharacterSprites.h"
#include "battle/ragdoll/Ragdoll.h"
#include "battle/weapons/MeleeWeapon.h"
#include "battle/weapons/Weapon.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace Feature::Gameplay::Characters {

using namespace Engine;

// Parts marked Required are dereferenced by their accessors without a test. The others may be
// empty, so a caller must test them.
void Character::Describe(Fields& fields) {
  fields("_movementBehaviour", _movementBehaviour).OrFromSameObject().Required();
  fields("_aimingBehaviour", _aimingBehaviour).OrFromSameObject().Required();
  fields("_characterHealth", _characterHealth).OrFromSameObject().Required();
  fields("_characterDamageEffect", _characterDamageEffect).OrFromSameObject();
  fields("_characterBoosters", _characterBoosters).OrFromSameObject().Required();
  fields("_characterHaptics", _characterHaptics).OrFromSameObject();
  fields("_meleeWeapon", _meleeWeapon).OrFromSameObject();
  fields("_ragdoll", _ragdoll);
  fields("CharacterCanvas", _characterCanvas);
  fields("EffectIcon", _effectIcon);
  fields("CharacterKickback", _characterKickback).OrFromSameObject();
  fields("RewardMultiplier", _rewardMultiplier);
}

void Character::Init(GameplayContext& context, const Configs::CharacterConfig& config, CharacterBehaviour& behaviour) {
  // Aiming reads the brain and the config through this fighter, so both are stored before any part
  // is initialised.
  _context = context;
  _config = config;
  _behaviour = behaviour;
  _teamId = behaviour.GetTeamId();
  _characterType = behaviour.GetCharacterType();

  Movement().Init(*this);
  Aiming().Init(*this);
  Health().Init(context, config.Health);
  Boosters().Init(context.Config().Boosters);

  _spawnTimeUtc = Clock::UtcNow();
  _justSpawned = true;
  // With a rig, the body that gets pushed is the rig's, not one beside this component.
  _body = _ragdoll ? _ragdoll->Body() : GetComponent<Rigidbody2D>();
  if (_meleeWeapon) _meleeWeapon->Disable();
}

void Character::RequireRigForGun() const {
  // A gun is held, and aimed, by the rig's hand: without one it would point one way for good.
  if (_ragdoll) return;
  throw ContentError(Format("{0} is given a ranged weapon, but its skin has no rig to hold it (\"_ragdoll\").",
                            GetSceneObject().Name()));
}

void Character::InitRangedWeapon(const Configs::RangedWeaponConfig& config, Ref<Weapon> weaponTemplate) {
  RequireRigForGun();
  _weapon = Instantiate(weaponTemplate, _ragdoll->WeaponRoot());
  _weapon->Init(Context(), config, *this);

  const Ref<CharacterSprites> sprites = GetComponent<CharacterSprites>();
  for (const auto& renderer : _weapon->GetComponentsInChildren<SpriteRenderer>()) {
    // When the rig has a weapon sprite of its own, the objects that carry the new weapon's sprites
    // are switched off, so that two guns do not show. Otherwise those sprites join the fighter's
    // set, if it has one.
    if (_ragdoll->BuiltInWeaponSprite()) {
      renderer->GetSceneObject().SetActive(false);
    } else if (sprites) {
      sprites->AddSprite(renderer);
    }
  }
}

void Character::InitMeleeWeapon(const Configs::MeleeWeaponConfig& config, std::shared_ptr<Sprite> sprite) {
  if (_meleeWeapon) _meleeWeapon->Init(*this, config, std::move(sprite));
}

bool Character::JustSpawned() {
  // Once the delay has passed, the flag stays false and the clock is no longer read. With a delay
  // of 1.5 seconds, a call after 1 second gives true and one after 1.6 gives false.
  if (_justSpawned)
    _justSpawned = SecondsBetween(_spawnTimeUtc, Clock::UtcNow()) < Context().Config().AttackDelayAfterSpawn;
  return _justSpawned;
}

}  // namespace Feature::Gameplay::Characters
