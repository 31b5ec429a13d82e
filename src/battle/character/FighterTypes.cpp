/*
 * Hands the component types of fighters and their weapons to the type registry, one call per type.
 * Each call passes the type alone, with no name or object, so whatever the registry learns comes
 * from the type itself. The calls stand in blocks that follow the folders of the includes, in
 * roughly alphabetical order within each.
 */
#include "battle/character/FighterTypes.h"

#include "battle/character/Character.h"
#include "battle/character/CharacterAiming.h"
#include "battle/character/CharacterEffectIcon.h"
#include "battle/character/CharacterHealing.h"
#include "battle/character/CharacterHealth.h"
#include "battle/character/CharacterKickback.h"
#include "battle/character/CharacterMovement.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "battle/modifiers/CharacterFreeze.h"
#include "battle/modifiers/WeaponChargerAIModule.h"
#include "battle/presentation/AimingConeMeshBuilder.h"
#include "battle/presentation/CharacterDamageEffect.h"
#include "battle/presentation/CharacterHaptics.h"
#include "battle/presentation/CharacterOutlines.h"
#include "battle/presentation/CharacterSprites.h"
#include "battle/presentation/CriticalDamageText.h"
#include "battle/presentation/GroundSmokeEffect.h"
#include "battle/presentation/PowerKneelingText.h"
#include "battle/ragdoll/CharacterSkin.h"
#include "battle/ragdoll/DisableCollider2D.h"
#include "battle/ragdoll/FlyParticles.h"
#include "battle/ragdoll/InputSystemSwitcher.h"
#include "battle/ragdoll/Ragdoll.h"
#include "battle/ragdoll/RagdollAnimations.h"
#include "battle/ragdoll/RagdollCreature.h"
#include "battle/ragdoll/RagdollCreatureController.h"
#include "battle/ragdoll/RagdollDeath.h"
#include "battle/ragdoll/RagdollFlipping.h"
#include "battle/ragdoll/RagdollLimb.h"
#include "battle/ragdoll/RagdollLimbIK.h"
#include "battle/ragdoll/RagdollLookDirection.h"
#include "battle/weapons/Bullet.h"
#include "battle/weapons/ExplosionEffects.h"
#include "battle/weapons/MeleeWeapon.h"
#include "battle/weapons/MetalShield.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponShooting.h"
#include "battle/weapons/WeaponShotFX.h"
#include "engine/assets/TypeRegistry.h"

namespace Feature::Gameplay {

// Holds no state of its own: all that it does goes into the registry passed in. A new part needs
// its include above and one line in the block of its folder.
void RegisterFighterTypes(Engine::TypeRegistry& types) {
  // The fighter itself and its core parts. Kickback and movement are found on the fighter's own
  // object by their Describe when the data names no other.
  types.Add<Character>();
  types.Add<CharacterAiming>();
  types.Add<CharacterEffectIcon>();
  types.Add<CharacterHealing>();
  types.Add<CharacterHealth>();
  types.Add<CharacterKickback>();
  types.Add<CharacterMovement>();

  // Parts that change how a fighter performs, such as the boosters whose speed multiplier scales
  // the push in CharacterMovement.
  types.Add<CharacterBoosters>();
  types.Add<CharacterFreeze>();
  types.Add<WeaponChargerAIModule>();

  types.Add<AimingConeMeshBuilder>();
  // Has no header of its own name among the includes, as is also true of CharacterSkinApplier and
  // RagdollCreatureMovement; look for such types in a neighbour's header.
  types.Add<AimingConeMeshVisual>();
  types.Add<CharacterDamageEffect>();
  types.Add<CharacterHaptics>();
  types.Add<CharacterOutlines>();
  types.Add<CharacterSprites>();
  types.Add<CriticalDamageText>();
  types.Add<GroundSmokeEffect>();
  types.Add<PowerKneelingText>();

  types.Add<CharacterSkin>();
  types.Add<CharacterSkinApplier>();
  types.Add<Characters::FX::FlyParticles>();
  types.Add<Ragdoll>();
  types.Add<RagdollAnimations>();
  types.Add<RagdollDeath>();
  types.Add<RagdollFlipping>();
  types.Add<RagdollLookDirection>();
  // The qualified types live in namespaces other than this one, so they need their prefix here.
  types.Add<Jointwell::DisableCollider2D>();
  types.Add<Jointwell::InputSystemSwitcher>();
  types.Add<Jointwell::RagdollCreature>();
  types.Add<Jointwell::RagdollCreatureController>();
  types.Add<Jointwell::RagdollCreatureMovement>();
  types.Add<Jointwell::RagdollLimb>();
  types.Add<Jointwell::RagdollLimbIK>();

  // Weapon is also the type by which CharactersPool looks up a gun's preloaded template.
  types.Add<Bullet>();
  types.Add<ExplosionEffects>();
  types.Add<MeleeWeapon>();
  types.Add<MetalShield>();
  types.Add<Weapon>();
  types.Add<WeaponShooting>();
  types.Add<WeaponShotFX>();
}

}  // namespace Feature::Gameplay
