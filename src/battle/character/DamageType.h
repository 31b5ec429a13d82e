/*
 * Names the kinds of damage and packs a hit's extra traits into one value, one bit each, to be
 * joined with |= and tested with HasFlag.
 */
#pragma once

namespace Feature::Gameplay {

enum class DamageType { Bullet, Blade, Hit, Explosion, Disk };

constexpr bool IsMelee(DamageType type) { return type == DamageType::Blade || type == DamageType::Hit; }

/// What travels with a hit beside its amount.
enum class DamageModifierFlags { None = 0, Critical = 1, Charged = 2, PowerKneeling = 4 };

constexpr DamageModifierFlags& operator|=(DamageModifierFlags& flags, DamageModifierFlags added) {
  // Critical, 1, joined with Charged, 2, gives 3.
  return flags = static_cast<DamageModifierFlags>(static_cast<int>(flags) | static_cast<int>(added));
}

// One shared bit is enough: 3 holds Critical but not PowerKneeling, 4. Asking for None gives
// false.
constexpr bool HasFlag(DamageModifierFlags flags, DamageModifierFlags flag) {
  return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

}  // namespace Feature::Gameplay
