#include "campaign/composer/GameplayPayloadComposerConfig.h"

#include "battle/behaviours/CharacterBehaviour.h"
#include "battle/flow/GameplaySetup.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"

namespace Feature::Composer {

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

  fields("MainCharacterMovementConfig", MainCharacter.MovementConfig);
  fields("MainCharacterAimingConfig", MainCharacter.AimingConfig);
  fields("MainCharacterBehaviourConfig", MainCharacter.BehaviourConfig);
  fields("MainCharacterSkillsConfig", MainCharacter.SkillsConfig);
  fields("DefaultCharacterRangedWeapon", MainCharacter.RangedWeapon).Required();
  fields("DefaultCharacterMeleeWeapon", MainCharacter.MeleeWeapon).Required();
  fields("DefaultCharacterCostume", MainCharacter.Costume).Required();
  fields("MainCharacterBehaviour", MainCharacter.Behaviour).Required();

  fields("CompanionMovementConfig", Companion.MovementConfig);
  fields("CompanionAimingConfig", Companion.AimingConfig);
  fields("CompanionBehaviourConfig", Companion.BehaviourConfig);
  fields("CompanionSkillsConfig", Companion.SkillsConfig);
  fields("DefaultCompanionRangedWeapon", Companion.RangedWeapon).Required();
  fields("DefaultCompanionMeleeWeapon", Companion.MeleeWeapon).Required();
  fields("DefaultCompanionCostume", Companion.Costume).Required();
  fields("CompanionBehaviour", Companion.Behaviour).Required();

  fields("DefaultCompanionBehaviourConfig", DefaultCompanionBehaviourConfig);
  fields("RadiationCompanionBehaviourConfig", RadiationCompanionBehaviourConfig);
}

}  // namespace Feature::Composer
