#pragma once

#include "battle/ragdoll/RagdollCreature.h"
#include "debug/samples/SampleWeapons.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace Jointwell {

/// Hears of every weapon that strikes a living creature of the scene.
class WeaponHitListener : public Engine::Component {
 private:
  void OnFrame() override;
  void OnLimbCollision(RagdollLimb& limb, const Engine::Collision2D& collision);
  virtual void OnHit(RagdollLimb& limb, const IWeapon& weapon, const Engine::Collision2D& collision) = 0;

  std::vector<Engine::Ref<RagdollCreature>> _subscribed;
};

class Health final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

  int GetHealth() const { return health; }
  void SetHealth(int value) { health = value; }

 private:
  int health = 0;
};

/// Takes each hit off its creature's `Health`, and blows apart a creature that has none left.
class HealthSystem final : public WeaponHitListener {
 public:
  using HealthSystemDeathEvent = Engine::Event<Engine::SceneObject&>;

  void Describe(Engine::Fields& fields) override;

  HealthSystemDeathEvent OnDeath;

 private:
  void OnHit(RagdollLimb& limb, const IWeapon& weapon, const Engine::Collision2D& collision) override;
  void Kill(RagdollCreature& creature) const;

  float minMeeleForce = 1500;
};

/// A stain of random shape, size and angle, which shows only inside sprite masks.
class ColorSplat final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnStart() override;

  std::vector<std::shared_ptr<Engine::Sprite>> sprites;
  Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
};

/// Leaves a stain wherever one of its particles lands.
class ColorSplatParticles final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnParticleCollision(Engine::SceneObject& other, Engine::Vector2 point);

  Engine::Template<> colorSplat;
  Engine::Ref<Engine::SceneObject> colorSplatParent;
  Engine::Ref<Engine::ParticleSystem> particleSystem;
};

/// Sprays a limb's colour from where it is hit.
class ColorSplatSystem final : public WeaponHitListener {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnHit(RagdollLimb& limb, const IWeapon& weapon, const Engine::Collision2D& collision) override;

  Engine::Template<Engine::ParticleSystem> colorSplatTemplate;
  Engine::Template<Engine::ParticleSystem> hitParticleTemplate;
  // Made on first use.
  Engine::Ref<Engine::ParticleSystem> colorSplatSystem;
  Engine::Ref<Engine::ParticleSystem> hitParticleSystem;
};

}  // namespace Jointwell
