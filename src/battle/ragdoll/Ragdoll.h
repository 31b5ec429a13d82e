#pragma once

#include "battle/BattleFwd.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

class RagdollAnimations;
class RagdollDeath;
class RagdollFlipping;
class RagdollLookDirection;

/// The parts of a fighter's rig that the rest of the battle needs.
class Ragdoll final : public Engine::Component {
 public:
  /// Carries the limbs, and takes the pushes.
  const Engine::Ref<Engine::Rigidbody2D>& Body() const { return _body; }
  const Engine::Ref<Engine::Rigidbody2D>& Hip() const { return _hip; }
  const Engine::Ref<Engine::Rigidbody2D>& Head() const { return _head; }
  const Engine::Ref<Engine::Transform>& WeaponRoot() const { return _weaponRoot; }
  const Engine::Ref<RagdollDeath>& GetRagdollDeath() const { return _death; }
  const Engine::Ref<RagdollFlipping>& GetRagdollFlipping() const { return _flipping; }
  const Engine::Ref<RagdollAnimations>& GetRagdollAnimations() const { return _animations; }
  const Engine::Ref<RagdollLookDirection>& GetRagdollLookDirection() const { return _lookDirection; }
  /// The skin draws its own weapon, so the real one is hidden.
  bool BuiltInWeaponSprite() const { return _builtInWeaponSprite; }

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<Engine::Rigidbody2D> _body;
  Engine::Ref<Engine::Rigidbody2D> _hip;
  Engine::Ref<Engine::Rigidbody2D> _head;
  Engine::Ref<Engine::Transform> _weaponRoot;
  Engine::Ref<RagdollDeath> _death;
  Engine::Ref<RagdollFlipping> _flipping;
  Engine::Ref<RagdollAnimations> _animations;
  Engine::Ref<RagdollLookDirection> _lookDirection;
  bool _builtInWeaponSprite = false;
};

}  // namespace Feature::Gameplay
