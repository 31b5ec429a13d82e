/*
 * Binds the rig's parts to their names in the asset data, so that other code can reach them
 * through the getters.
 */
#include "battle/ragdoll/Ragdoll.h"

#include "battle/ragdoll/RagdollAnimations.h"
#include "battle/ragdoll/RagdollDeath.h"
#include "battle/ragdoll/RagdollFlipping.h"
#include "battle/ragdoll/RagdollLookDirection.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Rigidbody2D.h"

namespace Feature::Gameplay {

void Ragdoll::Describe(Engine::Fields& fields) {
  fields("Body", _body).Required();
  fields("Hip", _hip).Required();
  fields("Head", _head).Required();
  fields("WeaponRoot", _weaponRoot).Required();
  // These four are not marked required, unlike the bodies and the weapon root above, so code that
  // uses their getters must allow for a null reference.
  fields("RagdollDeath", _death).OrFromSameObject();
  fields("RagdollFlipping", _flipping).OrFromSameObject();
  fields("RagdollAnimations", _animations).OrFromSameObject();
  fields("RagdollLookDirection", _lookDirection).OrFromSameObject();
  fields("BuiltInWeaponSprite", _builtInWeaponSprite);
}

}  // namespace Feature::Gameplay
