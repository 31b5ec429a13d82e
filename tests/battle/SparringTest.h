#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/scene/Scene.h"
#include "playtest/Sparring.h"

namespace Feature::Gameplay {

/// A real battle, by default in the yard: open along the floor, with pillars at 12.5 to either side of the start and a
/// platform over it. The player starts alone, holds fire and is all but immortal.
class SparringTest : public testing::Test, public Testing::Playtest {
 protected:
  using Sparring = Testing::Sparring;
  using Fighter = Sparring::Fighter;

  static constexpr float kPlentyOfHealth = 10000;
  static constexpr float kStandingHeight = 1.25f;

  void TearDown() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }

  /// The companion comes along if `equip` gives it a power. The mission decides the arena, and who can be spawned.
  void Begin(const std::function<void(Sparring::Payload&)>& equip = {}, std::string_view mission = "Mission2-3") {
    _battle.emplace(*this, mission, [&](Sparring::Payload& payload) {
      for (auto* fighter : {&*payload.MainCharacterDescription, &*payload.CompanionDescription}) {
        fighter->Config.Health = {.MaxHealth = kPlentyOfHealth};
        fighter->Config.Skills.CanShoot = fighter->Config.Skills.CanUseMelee = false;
      }
      if (equip) equip(payload);
      const Sparring::Description& companion = *payload.CompanionDescription;
      if (companion.Abilities.empty() && companion.AIModules.empty()) payload.CompanionDescription.reset();
    });
  }

  static Configs::AbilityDescription Power(const std::string& key, int level = 1) {
    return {level, Engine::AssetReference(key)};
  }

  Fighter Player() const { return _battle->Player(); }
  Fighter Companion() const { return _battle->Companion(); }

  /// An enemy that stands on the floor and does nothing.
  Fighter Dummy(float x, float health = kPlentyOfHealth) const {
    Sparring::Description dummy = _battle->Enemy("SkinGunner");
    dummy.Config.Skills = {};
    dummy.Config.Movement.CanMove = false;
    dummy.Config.Health = {.MaxHealth = health};
    return _battle->Spawn(dummy, {x, kStandingHeight});
  }

  static float DamageTo(const Fighter& fighter) {
    return (1 - fighter->Health().HealthRatio()) * fighter->Config().Health.MaxHealth;
  }
  static void Hurt(const Fighter& fighter, float damage, const Fighter& attacker = nullptr) {
    fighter->Health().DealDamage(DamageType::Explosion, damage, attacker, Engine::Vector2::Right());
  }
  static void Kill(const Fighter& fighter, const Fighter& attacker = nullptr) {
    Hurt(fighter, kPlentyOfHealth, attacker);
  }

  template <typename T>
  static std::vector<Engine::Ref<T>> All() {
    return Engine::Scene::Current().FindAll<T>();
  }

  std::optional<Sparring> _battle;
};

}  // namespace Feature::Gameplay
