/*
 * Turns weapon contacts into damage and paint. WeaponHitListener subscribes to the creatures it
 * finds, filters their limb collisions and passes real hits to OnHit, which HealthSystem and
 * ColorSplatSystem implement separately. HealthSystem lowers Health and, at zero, kills the
 * creature and raises OnDeath. ColorSplatSystem sprays particles in the limb's colour, while
 * ColorSplatParticles places a stain where a particle of its system collides.
 */
#include "debug/samples/SampleHits.h"

#include <algorithm>
#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "framework/utilities/IListExtensions.h"

namespace Jointwell {

using namespace Engine;

void WeaponHitListener::OnFrame() {
  // Creatures may appear or vanish at any time, so the scene is searched every frame. Dropping
  // dead references keeps the list from growing, and the list itself keeps a creature from being
  // subscribed twice, which would count its hits double.
  std::erase_if(_subscribed, [](const auto& creature) { return !creature; });
  for (const auto& creature : Scene::Current().FindAll<RagdollCreature>()) {
    if (std::ranges::find(_subscribed, creature) != _subscribed.end()) continue;
    creature->OnRagdollLimbCollisionEnter2D.Subscribe(this, &WeaponHitListener::OnLimbCollision);
    _subscribed.push_back(creature);
  }
}

void WeaponHitListener::OnLimbCollision(RagdollLimb& limb, const Collision2D& collision) {
  const Ref<RagdollCreature> creature = limb.GetRootParent();
  // These checks are what OnHit relies on: its overrides use the creature and collision.other
  // without testing them again.
  if (!creature || creature->isDead || !collision.other) return;
  const Ref<IWeapon> weapon = collision.other->GetComponent<IWeapon>();
  if (weapon && weapon->GetWeaponType() != WeaponType::Harmless) OnHit(limb, *weapon, collision);
}

void Health::Describe(Fields& fields) { fields("health", health); }

void HealthSystem::Describe(Fields& fields) { fields("minMeeleForce", minMeeleForce); }

void HealthSystem::OnHit(RagdollLimb& limb, const IWeapon& weapon, const Collision2D&) {
  const Ref<RagdollCreature> creature = limb.GetRootParent();
  const Ref<Health> health = creature->GetComponent<Health>();
  if (!health) return;
  // Clamped at zero, so 10 health less 25 damage gives 0 and not -15, and the test for exactly 0
  // below holds.
  health->SetHealth(std::max(health->GetHealth() - weapon.GetDamage(), 0));
  if (health->GetHealth() == 0) Kill(*creature);
}

void HealthSystem::Kill(RagdollCreature& creature) const {
  constexpr int kScatterForce = 300;
  creature.DeactivateAllMuscles();
  // Set before OnDeath is raised, so listeners already see the creature as dead. It also stops
  // later hits in OnLimbCollision, so a creature is not killed twice by weapons.
  creature.isDead = true;
  OnDeath.Raise(creature.GetSceneObject());
  creature.ForEachLimb([](RagdollLimb& limb) {
    // With its joint off a limb is free, and its own random force, up to 300 on either axis,
    // drives it apart from the others.
    if (const auto joint = limb.GetComponent<Joint2D>()) joint->SetEnabled(false);
    const Vector2Int force{Random::Range(-kScatterForce, kScatterForce), Random::Range(-kScatterForce, kScatterForce)};
    limb.rigidbody->AddForce(Vector2(force));
  });
}

void ColorSplat::Describe(Fields& fields) {
  fields("sprites", sprites);
  fields("spriteRenderer", spriteRenderer).OrFromSameObject().Required();
}

void ColorSplat::OnStart() {
  constexpr int kSortingOrder = 5;
  spriteRenderer->SetSprite(Common::UtilitiesExtensions::IListExtensions::TakeRandom(sprites));
  spriteRenderer->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
  spriteRenderer->SetSortingOrder(kSortingOrder);
  // Multiplies the scale that the stain already has, so a stain made at scale 2 ends between 1 and
  // 3.
  GetTransform().SetLocalScale(GetTransform().LocalScale() * Random::Range(0.5f, 1.5f));
  GetTransform().SetRotation(Random::Range(-360.0f, 360.0f));
}

void ColorSplatParticles::Describe(Fields& fields) {
  fields("colorSplat", colorSplat).Required();
  fields("colorSplatParent", colorSplatParent);
  fields("particleSystem", particleSystem).OrFromSameObject().Required();
}

void ColorSplatParticles::OnCreate() {
  particleSystem->Collided.Subscribe(this, &ColorSplatParticles::OnParticleCollision);
}

void ColorSplatParticles::OnParticleCollision(SceneObject&, Vector2 point) {
  const Ref<SceneObject> splat = Instantiate(colorSplat, point, 0.0f);
  if (colorSplatParent) splat->SetParent(colorSplatParent);
  // Takes the system's start colour, so a stain matches the spray it came from.
  if (const auto sprite = splat->GetComponent<SpriteRenderer>()) sprite->SetColor(particleSystem->StartColor().min);
}

void ColorSplatSystem::Describe(Fields& fields) {
  fields("colorSplatTemplate", colorSplatTemplate).Required();
  fields("hitParticleTemplate", hitParticleTemplate).Required();
}

void ColorSplatSystem::OnHit(RagdollLimb& limb, const IWeapon& weapon, const Collision2D& collision) {
  // Takes the reference by address, so that the system made on the first hit stays in the member
  // and is reused. One that has been destroyed is made again. Colour and pose are set before Play,
  // so that new particles start with them.
  const auto spray = [&](Ref<ParticleSystem>& particles, const Template<ParticleSystem>& original, float rotation) {
    if (!particles) particles = Instantiate(original);
    if (const auto sprite = limb.GetComponentInChildren<SpriteRenderer>()) particles->SetStartColor(sprite->GetColor());
    particles->GetTransform().SetPositionAndRotation(collision.point, rotation);
    particles->Play();
  };
  // The first spray turns with the weapon; the second, for bullets alone, follows the relative
  // velocity of the impact.
  spray(colorSplatSystem, colorSplatTemplate, collision.other->GetTransform().Rotation());
  if (weapon.GetWeaponType() == WeaponType::Bullet) {
    spray(hitParticleSystem, hitParticleTemplate, collision.relativeVelocity.Angle());
  }
}

}  // namespace Jointwell
