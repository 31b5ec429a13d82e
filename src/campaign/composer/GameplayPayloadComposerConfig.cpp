/*
 * Binds the starting equipment and configs of the player's fighters, together with the battle
 * setups, to named asset fields, and turns one fighter's defaults into a battle description. Both
 * fighters go through one helper that differs only in the names it is handed. The fields marked
 * Required are the ones GetDescription dereferences or a battle refers to; the plain config values
 * are optional.
 */
#include "campaign/composer/GameplayPayloadComposerConfig.h"

#include <string_view>

#include "battle/behaviours/CharacterBehaviour.h"
#include "battle/flow/GameplaySetup.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"

namespace Feature::Composer {

namespace {

/// The names of one fighter's fields, which the configuration holds flat beside the other fighter's.
struct FighterFieldNames {
  // All are of one type, so a swapped pair in a braced list still compiles and silently binds two
  // fields the wrong way round. The lists below must follow this order.
  std::string_view movement, aiming, behaviourConfig, skills, rangedWeapon, meleeWeapon, costume, behaviour;
};

void DescribeFighter(Engine::Fields& fields, FighterDefaults& fighter, const FighterFieldNames& names) {
  fields(names.movement, fighter.MovementConfig);
  fields(names.aiming, fighter.AimingConfig);
  fields(names.behaviourConfig, fighter.BehaviourConfig);
  fields(names.skills, fighter.SkillsConfig);
  fields(names.rangedWeapon, fighter.RangedWeapon).Required();
  fields(names.meleeWeapon, fighter.MeleeWeapon).Required();
  fields(names.costume, fighter.Costume).Required();
  fields(names.behaviour, fighter.Behaviour).Required();
}

}  // namespace

// Health comes from the costume, not from a field of its own. The costume and both weapons are
// dereferenced unchecked, so they must be set before the call.
Gameplay::Configs::CharacterDescription FighterDefaults::GetDescription() const {
  return {
      .Config = {MovementConfig, AimingConfig, Costume->HealthConfig, BehaviourConfig, SkillsConfig},
      .Skin = Costume->Skin,
      .Behaviour = Behaviour,
      .RangedWeapon = RangedWeapon->GetDescription(1),
      .MeleeWeapon = MeleeWeapon->GetDescription(1),
  };
}

void GameplayPayloadComposerConfig::Describe(Engine::Fields& fields) {
  fields("RegularSetup", RegularSetup).Required();
  fields("TutorialSetup", TutorialSetup).Required();
  fields("RadiationZoneSetup", RadiationZoneSetup).Required();

  // The names follow no single prefix: the weapons and costume begin with "Default", the rest do
  // not, so they are spelled out instead of being built.
  DescribeFighter(fields, MainCharacter,
                  {"MainCharacterMovementConfig", "MainCharacterAimingConfig", "MainCharacterBehaviourConfig",
                   "MainCharacterSkillsConfig", "DefaultCharacterRangedWeapon", "DefaultCharacterMeleeWeapon",
                   "DefaultCharacterCostume", "MainCharacterBehaviour"});
  DescribeFighter(
      fields, Companion,
      {"CompanionMovementConfig", "CompanionAimingConfig", "CompanionBehaviourConfig", "CompanionSkillsConfig",
       "DefaultCompanionRangedWeapon", "DefaultCompanionMeleeWeapon", "DefaultCompanionCostume", "CompanionBehaviour"});

  fields("DefaultCompanionBehaviourConfig", DefaultCompanionBehaviourConfig);
  fields("RadiationCompanionBehaviourConfig", RadiationCompanionBehaviourConfig);
}

}  // namespace Feature::Composer
