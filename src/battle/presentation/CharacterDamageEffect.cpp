/*
 * Swaps the material of all the fighter's listed sprites on a hit and swaps it back when a
 * countdown runs out. `OnDamaged` starts the countdown, `OnFrame` ends it.
 */
#include "battle/presentation/CharacterDamageEffect.h"

#include "battle/presentation/CharacterSprites.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace Feature::Gameplay {

void CharacterDamageEffect::Describe(Engine::Fields& fields) {
  fields("_sprites", _sprites).OrFromSameObject().Required();
  fields("_damageMaterial", _damageMaterial);
  fields("_defaultMaterial", _defaultMaterial);
  fields("_effectDuration", _effectDuration);
}

void CharacterDamageEffect::OnDamaged() {
  // A hit during a flash restarts the full time, without setting the materials again.
  _timer = _effectDuration;
  if (!_activeEffect) SetFlashing(true);
}

void CharacterDamageEffect::OnFrame() {
  if (!_activeEffect) return;
  _timer -= Engine::Clock::FrameTime();
  if (_timer <= 0) SetFlashing(false);
}

void CharacterDamageEffect::SetFlashing(bool isFlashing) {
  _activeEffect = isFlashing;
  // The end of a flash puts on the default material, not whatever a sprite wore before.
  for (const auto& sprite : _sprites->Sprites()) sprite->SetMaterial(isFlashing ? _damageMaterial : _defaultMaterial);
}

}  // namespace Feature::Gameplay
