#include "battle/BattleTypes.h"

#include "battle/character/FighterTypes.h"
#include "battle/flow/EnemyConfigScriptable.h"
#include "battle/flow/GearConfigs.h"
#include "battle/flow/MissionConfig.h"
#include "engine/assets/TypeRegistry.h"
#include "shell/ServiceTypes.h"

namespace Cogspire {

void RegisterBattleTypes(Engine::TypeRegistry& types) {
  RegisterServiceTypes(types);
  Feature::Gameplay::RegisterFighterTypes(types);
  types.Add<Feature::Gameplay::Configs::CharacterCostumeConfigScriptable>();
  types.Add<Feature::Gameplay::Configs::RangedWeaponConfigScriptable>();
  types.Add<Feature::Gameplay::Configs::MeleeWeaponConfigScriptable>();
  types.Add<Feature::Gameplay::Configs::EnemyConfigScriptable>();
  types.Add<Feature::Gameplay::Data::Scriptables::MissionConfig>();
}

}  // namespace Cogspire
