/*
 * Declares a fixture for tests that steer fighters by hand, with the setup a fighter is made from
 * and the brain that replaces its own. SpawnFighter turns a FighterSetup into a fighter whose
 * behaviour is a Puppet. The test reaches it through Brain and writes input and aim, which the
 * fighter gets through the CharacterBehaviour interface as the simulation runs.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "battle/behaviours/CharacterBehaviour.h"
#include "battle/character/Character.h"
#include "playtest/Battle.h"

namespace Feature::Gameplay {

/// A brain that does as the test says.
struct Puppet final : CharacterBehaviour {
  void AddCharacterAbility(Engine::Ref<CharacterAbilityBase>, int) override {}
  Engine::Vector2 InputDirection() const override { return input; }
  Engine::Vector2 AimingDirection() const override { return aim; }

  Engine::Vector2 input;
  Engine::Vector2 aim;
};

struct FighterSetup {
  std::string skin = "SkinGunner";
  float x = 0;
  Configs::CharacterType type = Configs::CharacterType::Enemy;
  // Left empty, no weapon of that kind is set up. The gunTemplate below matters only together with
  // a gun.
  std::optional<Configs::RangedWeaponConfig> gun;
  std::optional<Configs::MeleeWeaponConfig> blade;
  bool powerKneeling = false;
  std::string gunTemplate = "WeaponPulseRifle";
};

/// The shipped fighters, with puppets for brains, on an endless floor at height 0 in an otherwise idle battle. Each has
/// 100 health, and regains 10 a second after a rest of 2.
class FighterTest : public testing::Test, public Testing::Playtest {
 protected:
  // How high a standing fighter's position lies above the floor, used both to place fighters and
  // to check that they have landed.
  static constexpr float kStandingHeight = 1.25f;
  static constexpr Configs::RangedWeaponConfig kGun{.BulletSpeed = 30,
                                                    .BulletDamage = 10,
                                                    .BulletMaxDistance = 20,
                                                    .KickbackForce = 2000,
                                                    .BulletsPerShot = 3,
                                                    .BulletCooldown = 0.1f,
                                                    .ShotCooldown = 1,
                                                    .ShootingDistance = 12,
                                                    .ShootingDistanceSitting = 12};
  // MeleeDamageAbsorbing halves blade hits on the bearer: 130 becomes 65.
  static constexpr Configs::MeleeWeaponConfig kBlade{.ActivationRadius = 2.5f,
                                                     .ActivationDelay = 0.5f,
                                                     .DamageRadius = 2.5f,
                                                     .Damage = 30,
                                                     .CanCut = true,
                                                     .MeleeDamageAbsorbing = 0.5f};

  FighterTest();
  void TearDown() override;

  /// Enemies are on their own team; everyone else is on the player's.
  Character& SpawnFighter(const FighterSetup& setup = {});
  GameplayContext& BattleContext() const { return *_context; }

  // Meant for fighters made by SpawnFighter, whose behaviour is a Puppet.
  static Puppet& Brain(const Character& fighter) { return *fighter.Behaviour().As<Puppet>(); }
  // The ratio times 100 equals health points, because SpawnFighter gives a maximum of 100.
  static float HealthOf(const Character& fighter) { return fighter.Health().HealthRatio() * 100; }
  // The name may be a path: "Head/Sprite" looks up "Rig/Head/Sprite".
  static Engine::SceneObject& Limb(const Character& fighter, const std::string& name) {
    return *fighter.GetSceneObject().Find("Rig/" + name);
  }

 private:
  std::shared_ptr<IAssetProvider> _assets;
  Engine::Ref<GameplayContext> _context;
};

}  // namespace Feature::Gameplay
