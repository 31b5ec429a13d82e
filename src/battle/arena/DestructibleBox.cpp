/*
 * Wears a box down through hits and hard collisions, and flashes its sprite each time. OnHit and
 * OnCollisionEnter both end in DealDamage, which calls the virtual OnBoxDestroyed once, when
 * health runs out. Init must run before any damage, because it sets the health and the context
 * that the destruction needs.
 */
#include "battle/arena/DestructibleBox.h"

#include "battle/flow/GameplayContext.h"
#include "battle/weapons/ExplosionEffects.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Feature::Gameplay {

using namespace Engine;

void DestructibleBox::Describe(Fields& fields) {
  fields("_baseHealth", _baseHealth);
  fields("_damageLayers", _damageLayers);
  fields("_damageVelocity", _damageVelocity);
  fields("_minDamageOnHit", _minDamageOnHit);
  fields("_effect", _effect).OrFromSameObject().Required();
  fields("_body", _body).OrFromSameObject().Required();
  // OnCollisionEnter divides by this speed.
  fields.Check(_damageVelocity > 0, "_damageVelocity must be above 0");
}

void DestructibleBox::Init(GameplayContext& context) {
  _context = context;
  _health = _baseHealth * context.GetHiveMindParameters().HealthMultiplier;
}

void DestructibleBox::DealDamage(float value) {
  _effect->OnDamaged();
  if (_destroyed) return;
  _health -= value;
  // Set before the call, so that further hits on a box that still exists cannot destroy it a
  // second time.
  _destroyed = _health <= 0;
  if (_destroyed) OnBoxDestroyed();
}

void DestructibleBox::OnHit(float damage, Vector2 direction, float kickbackForce) {
  DealDamage(damage);
  // The push also applies to a broken box, so a barrel with a burning fuse can still be knocked
  // about.
  _body->AddForce(direction * kickbackForce);
}

// The plain ending, gone at once; ExplosiveBarrel overrides it to light a fuse instead.
void DestructibleBox::OnBoxDestroyed() {
  _context->GetExplosionEffects()->StartEffect(ExplosionType::BoxDestruction, Position());
  Destroy(GetSceneObject());
}

void DestructibleBox::OnCollisionEnter(const Collision2D& collision) {
  const float speed = collision.relativeVelocity.Length();
  // Damage grows in proportion to speed: with a threshold of 5 and a minimum damage of 10, an
  // impact at 5 deals 10 and one at 8 deals 16.
  if (speed >= _damageVelocity && collision.other && _damageLayers.Contains(collision.other->GetLayer()))
    DealDamage(speed / _damageVelocity * _minDamageOnHit);
}

void BoxDamageEffect::Describe(Fields& fields) {
  fields("_sprite", _sprite);
  fields("_damageMaterial", _damageMaterial).Required();
  fields("_defaultMaterial", _defaultMaterial);
  fields("_effectDuration", _effectDuration);
}

void BoxDamageEffect::OnCreate() {
  if (!_sprite) _sprite = GetComponentInChildren<SpriteRenderer>();
  if (_sprite && _sprite->GetSprite()) _sprite->GetSprite()->Prepare(_damageMaterial.get());
}

void BoxDamageEffect::OnDamaged() {
  _sprite->SetMaterial(_damageMaterial);
  _activeEffect = true;
  // A hit during a flash starts the time over, so quick hits merge into one long flash.
  _timer = _effectDuration;
}

void BoxDamageEffect::OnFrame() {
  if (!_activeEffect) return;
  _timer -= Clock::FrameTime();
  if (_timer > 0) return;
  _activeEffect = false;
  _sprite->SetMaterial(_defaultMaterial);
}

}  // namespace Feature::Gameplay
