/*
 * Registers the physics settings, bodies, colliders and joints with the type registry.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Rigidbody3D.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.Add<PhysicsSettings>();
  // The key may be absent: LoadSettings in PhysicsWorld.cpp then falls back to the defaults that
  // PhysicsSettings declares.
  types.AddKey(PhysicsSettings::kKey, TypeRegistry::KeyUse::IfPresent);
  types.Add<Rigidbody2D>();
  types.Add<Rigidbody3D>();
  types.Add<BoxCollider2D>();
  types.Add<CircleCollider2D>();
  types.Add<CapsuleCollider2D>();
  types.Add<PolygonCollider2D>();
  types.Add<HingeJoint2D>();
  types.Add<FixedJoint2D>();
  types.Add<SpringJoint2D>();
}

}  // namespace Engine
