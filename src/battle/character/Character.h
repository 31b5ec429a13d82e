#pragma once

#include <memory>

#include "battle/BattleFwd.h"
#include "battle/character/CharacterAiming.h"
#include "battle/character/CharacterHealth.h"
#include "battle/character/CharacterMovement.h"
#include "battle/flow/BattleKinds.h"
#include "battle/flow/CharacterConfig.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Transform.h"

namespace Engine {
class Canvas;
}

namespace Feature::Gameplay {

namespace Configs {
struct MeleeWeaponConfig;
struct RangedWeaponConfig;
}  // namespace Configs

class CharacterBoosters;
class CharacterDamageEffect;
class CharacterEffectIcon;
class CharacterHaptics;
class CharacterKickback;
class MeleeWeapon;
class Ragdoll;
class Weapon;

namespace Characters {

/// The hub of one fighter, through which the rest of the battle reaches its parts. A part that is answered as a `Ref`
/// may be absent.
class Character final : public Engine::Component {
 public:
  /// Called once, by the brain.
  void Init(GameplayContext& context, const Configs::CharacterConfig& config, CharacterBehaviour& behaviour);
  /// Throws `ContentError` for a skin without a rig, which has no hand to hold a gun.
  void RequireRigForGun() const;
  void InitRangedWeapon(const Configs::RangedWeaponConfig& config, Engine::Ref<Weapon> weaponTemplate);
  void InitMeleeWeapon(const Configs::MeleeWeaponConfig& config, std::shared_ptr<Engine::Sprite> sprite);

  GameplayContext& Context() const { return *_context; }
  const Configs::CharacterConfig& Config() const { return _config; }
  const Engine::Ref<CharacterBehaviour>& Behaviour() const { return _behaviour; }
  Configs::TeamId GetTeamId() const { return _teamId; }
  Configs::CharacterType GetCharacterType() const { return _characterType; }
  Engine::Vector2 Position() const { return GetTransform().Position(); }
  /// What kickback pushes and the freeze makes heavier.
  const Engine::Ref<Engine::Rigidbody2D>& Body() const { return _body; }

  CharacterHealth& Health() const { return *_characterHealth; }
  CharacterAiming& Aiming() const { return *_aimingBehaviour; }
  CharacterMovement& Movement() const { return *_movementBehaviour; }
  CharacterBoosters& Boosters() const { return *_characterBoosters; }
  const Engine::Ref<CharacterDamageEffect>& DamageEffect() const { return _characterDamageEffect; }
  const Engine::Ref<CharacterHaptics>& Haptics() const { return _characterHaptics; }
  const Engine::Ref<Weapon>& GetWeapon() const { return _weapon; }
  const Engine::Ref<MeleeWeapon>& GetMeleeWeapon() const { return _meleeWeapon; }
  const Engine::Ref<Ragdoll>& GetRagdoll() const { return _ragdoll; }
  const Engine::Ref<Engine::Canvas>& CharacterCanvas() const { return _characterCanvas; }
  const Engine::Ref<CharacterEffectIcon>& GetEffectIcon() const { return _effectIcon; }
  const Engine::Ref<CharacterKickback>& GetCharacterKickback() const { return _characterKickback; }

  bool IsDead() const { return Health().IsDead(); }
  bool IsSitting() const { return Movement().IsSitting(); }
  bool LooksLeft() const { return Aiming().AimingDirection().x < 0; }
  bool IsInvisible() const { return _isInvisible; }
  void SetIsInvisible(bool isInvisible) { _isInvisible = isInvisible; }
  bool IsFrozen() const { return _isFrozen; }
  void SetIsFrozen(bool isFrozen) { _isFrozen = isFrozen; }
  bool IsBoss() const { return _isBoss; }
  void SetIsBoss(bool isBoss) { _isBoss = isBoss; }
  float RewardMultiplier() const { return _rewardMultiplier; }
  void SetRewardMultiplier(float multiplier) { _rewardMultiplier = multiplier; }

  Engine::DateTime SpawnTimeUtc() const { return _spawnTimeUtc; }
  /// True while the attack delay after spawn runs. That is by the wall clock: slow motion does not lengthen it.
  bool JustSpawned();
  /// Alive, visible, thawed and past its attack delay.
  bool CanAttack() { return !IsDead() && !_isInvisible && !_isFrozen && !JustSpawned(); }

  void Describe(Engine::Fields& fields) override;

 private:
  // What a search over the fighters reads of each comes first, so that it shares a line or two.
  Configs::TeamId _teamId = Configs::TeamId::None;
  Configs::CharacterType _characterType = Configs::CharacterType::Enemy;
  bool _justSpawned = false;
  bool _isInvisible = false;
  bool _isFrozen = false;
  bool _isBoss = false;
  Engine::Ref<CharacterHealth> _characterHealth;
  Engine::Ref<CharacterMovement> _movementBehaviour;
  Engine::Ref<CharacterAiming> _aimingBehaviour;
  Engine::Ref<CharacterDamageEffect> _characterDamageEffect;
  Engine::Ref<CharacterBoosters> _characterBoosters;
  Engine::Ref<CharacterHaptics> _characterHaptics;
  Engine::Ref<MeleeWeapon> _meleeWeapon;
  Engine::Ref<Ragdoll> _ragdoll;
  Engine::Ref<Engine::Canvas> _characterCanvas;
  Engine::Ref<CharacterEffectIcon> _effectIcon;
  Engine::Ref<CharacterKickback> _characterKickback;
  float _rewardMultiplier = 1;

  Engine::Ref<GameplayContext> _context;
  Configs::CharacterConfig _config;
  Engine::Ref<CharacterBehaviour> _behaviour;
  Engine::Ref<Engine::Rigidbody2D> _body;
  Engine::Ref<Weapon> _weapon;
  Engine::DateTime _spawnTimeUtc;
};

}  // namespace Characters
}  // namespace Feature::Gameplay
