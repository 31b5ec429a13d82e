/*
 * Holds one template for each kind of effect, in an array indexed by the enum's value, and plays
 * instances of them. StartEffect finds the template and starts CreateEffect, which places an
 * instance, waits, and destroys it. Describe fills the slots through the same TemplateOf that
 * playing uses, so the two cannot disagree on an index.
 */
#include "battle/weapons/ExplosionEffects.h"

#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/render/ParticleSystem.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {

// Systems of 0.4 and 1.2 seconds give 1.2. An effect without particle systems gives 0, and so gets
// no time on screen from this.
float LongestParticleDuration(const SceneObject& effect) {
  float longest = 0;
  for (const auto& particles : effect.GetComponentsInChildren<ParticleSystem>())
    longest = std::max(longest, particles->Duration());
  return longest;
}

}  // namespace

void ExplosionEffects::Describe(Fields& fields) {
  using enum ExplosionType;
  fields("_grenadeExplosionPrefab", TemplateOf(GrenadeExplosion)).Required();
  fields("_grenadeShardExplosionPrefab", TemplateOf(GrenadeShardExplosion)).Required();
  fields("_playerExplosionPrefab", TemplateOf(PlayerExplosion)).Required();
  fields("_explosionFirePrefab", TemplateOf(ExplosionFire)).Required();
  fields("_homingRocketEffectPrefab", TemplateOf(HomingRocket)).Required();
  fields("_criticalDamageHeadExplosionPrefab", TemplateOf(CriticalDamageHeadExplosion)).Required();
  fields("_metalShieldHitPrefab", TemplateOf(MetalShieldHit)).Required();
  fields("_swarmExplosionPrefab", TemplateOf(SwarmExplosion)).Required();
  fields("_freezeEffectPrefab", TemplateOf(Freeze)).Required();
  fields("_frozenCharacterPrefab", TemplateOf(FrozenCharacter)).Required();
  fields("_unfrozenCharacterPrefab", TemplateOf(UnfrozenCharacter)).Required();
  fields("_chargedWeaponDamagePrefab", TemplateOf(ChargedWeaponDamage)).Required();
  fields("_selfExplosionPrefab", TemplateOf(SelfExplosion)).Required();
  fields("_boxDestructionPrefab", TemplateOf(BoxDestruction)).Required();
  fields("_boxExplosionPrefab", TemplateOf(BoxExplosion)).Required();
}

void ExplosionEffects::StartEffect(ExplosionType explosionType, Vector2 position, float duration) {
  // Nothing awaits the task, so the caller goes on at once while the effect plays out.
  CreateEffect(TemplateOf(explosionType), position, duration).Forget();
}

// The template is taken by value, so the coroutine keeps its own copy across the wait.
Task<> ExplosionEffects::CreateEffect(Template<> effect, Vector2 position, float duration) {
  const Ref<SceneObject> instance = Instantiate(effect, position, 0.0f, *this);
  co_await Delay(duration > 0 ? duration : LongestParticleDuration(*instance));
  Destroy(instance);
}

Template<>& ExplosionEffects::TemplateOf(ExplosionType explosionType) {
  // A negative value becomes a huge index in this cast, so the one comparison below rejects it
  // too.
  const auto index = static_cast<size_t>(explosionType);
  if (index >= _templates.size())
    throw ArgumentOutOfRangeError("The argument 'explosionType' is not a kind of effect.");
  return _templates[index];
}

}  // namespace Feature::Gameplay
