/*
 * Carries damage from a gun to whatever its bullet meets. Init copies the weapon's config and
 * works the owner's boosters into the damage and its flags. After that, each physics step sweeps a
 * circle from the last position to the present one and sorts the hits by layer, until one of them
 * stops the bullet. End marks the bullet as spent before destroying it, so a later step does
 * nothing.
 */
#include "battle/weapons/Bullet.h"

#include <utility>

#include "battle/arena/DestructibleBox.h"
#include "battle/character/Character.h"
#include "battle/character/CharacterKickback.h"
#include "battle/flow/GameplayContext.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "battle/weapons/ExplosionEffects.h"
#include "battle/weapons/MetalShield.h"
#include "battle/weapons/Weapon.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {

constexpr size_t kMostHitsInAStep = 16;
constexpr float kImpactEffectDuration = 0.5f;

}  // namespace

void Bullet::Describe(Fields& fields) {
  fields("_body", _body).OrFromSameObject().Required();
  fields("_targetLayer", _targetLayer);
  fields("_shieldLayer", _shieldLayer);
  fields("_boxesLayer", _boxesLayer);
  fields("_collisionsLayer", _collisionsLayer);
  fields("_damageBoxesDistanceStanding", _damageBoxesDistanceStanding);
  fields("_damageBoxesDistanceSitting", _damageBoxesDistanceSitting);
  fields("_bulletRadius", _bulletRadius);
}

void Bullet::Init(GameplayContext& context, Vector2 position, Vector2 direction, float velocity, Character& owner) {
  _context = context;
  _owner = owner;
  _teamId = owner.GetTeamId();
  _config = owner.GetWeapon()->Config();

  const CharacterBoosters& boosters = owner.Boosters();
  _damage = _config.BulletDamage * boosters.BulletDamageMultiplier();
  if (boosters.WeaponIsCharged()) _damageFlags |= DamageModifierFlags::Charged;
  if (boosters.PowerKneelingEnabled()) _damageFlags |= DamageModifierFlags::PowerKneeling;

  _body->SetPosition(position);
  _body->SetRotation(SignedAngle(Vector2::Up(), direction));
  _body->SetVelocity(direction * velocity);
  // Both start at the muzzle, so the first sweep covers the flight from there on.
  _initialPosition = _previousPosition = position;

  _canDamageBoxes = _teamId != Configs::TeamId::Player;
  _damageBoxesDistance = owner.IsSitting() ? _damageBoxesDistanceSitting : _damageBoxesDistanceStanding;
  // A circle collider among the children overrides the radius that was read from the fields.
  if (const auto circle = GetComponentInChildren<CircleCollider2D>()) _bulletRadius = circle->Radius();
}

void Bullet::SetCritical(float extraDamage) {
  _damageFlags |= DamageModifierFlags::Critical;
  _damage += extraDamage;
}

void Bullet::OnPhysicsStep() {
  if (_dealtDamage) return;
  const Vector2 position = _body->Position();
  const float travelled = Distance(_initialPosition, position);
  // Once set, this stays set. With a distance of 2, a bullet of the player's team ignores boxes at
  // 1.9 and hits them from the first step that ends beyond 2. Other teams' bullets can hit them
  // from the start.
  if (travelled > _damageBoxesDistance) _canDamageBoxes = true;
  // The range is checked before the sweep, so the step that passes it ends the bullet without
  // looking for hits.
  travelled > _config.BulletMaxDistance ? End() : Sweep(position);
}

void Bullet::Sweep(Vector2 to) {
  // The exchange stores the new position and yields the old one, so sweeps join end to end. At a
  // speed of 50 and a step of 0.02 the bullet moves 1 unit at a time, and could otherwise jump
  // over a thin collider.
  const Vector2 from = std::exchange(_previousPosition, to);
  // With their layer out of the mask, boxes yield no hits at all and the bullet flies through
  // them.
  const LayerMask layers{_collisionsLayer.bits & ~(_canDamageBoxes ? 0 : _boxesLayer.bits)};
  std::array<RaycastHit2D, kMostHitsInAStep> buffer;
  for (const RaycastHit2D& hit :
       Physics2D::CircleCast(from, _bulletRadius, to - from, Distance(from, to), layers, buffer)) {
    if (!OnBulletCollision(*hit.collider, hit.point)) continue;
    _context->GetExplosionEffects()->StartEffect(ExplosionType::ExplosionFire, to, kImpactEffectDuration);
    return End();
  }
}

// Shields are tested before fighters, and fighters before boxes. A hit on none of these layers is
// taken as a wall, which stops the bullet, as a box does.
bool Bullet::OnBulletCollision(const Collider2D& other, Vector2 point) {
  if (_shieldLayer.Contains(other.GetLayer())) return HitShield(other, point);
  if (_targetLayer.Contains(other.GetLayer())) return HitFighter(other);
  if (_boxesLayer.Contains(other.GetLayer())) HitBox(other);
  return true;
}

bool Bullet::HitShield(const Collider2D& other, Vector2 point) {
  const Ref<MetalShield> shield = other.GetComponentInParent<MetalShield>();
  if (!shield || Spares(shield->GetTeamId())) return false;
  shield->DealDamage(_damage, point);
  return true;
}

bool Bullet::HitFighter(const Collider2D& other) {
  const Ref<Character> fighter = other.GetComponentInParent<Character>();
  if (!fighter) return true;
  // The owner is passed through even with friendly fire on. A dead fighter that is not spared
  // stops the bullet but takes no damage.
  if (fighter == _owner || Spares(fighter->GetTeamId())) return false;
  if (fighter->IsDead()) return true;

  fighter->Health().DealDamage(DamageType::Bullet, _damage, _owner, Heading(), _damageFlags);
  if (fighter->GetCharacterType() != Configs::CharacterType::Player && fighter->GetCharacterKickback()) {
    fighter->GetCharacterKickback()->Kickback(Heading() * _config.KickbackForce);
  }
  return true;
}

void Bullet::HitBox(const Collider2D& other) {
  if (const auto box = other.GetComponentInParent<DestructibleBox>())
    box->OnHit(_damage, Heading(), _config.KickbackForce);
}

Vector2 Bullet::Heading() const { return _body->Velocity().Normalized(); }

void Bullet::End() {
  _dealtDamage = true;
  Destroy(GetSceneObject());
}

}  // namespace Feature::Gameplay
