/*
 * Enters the battle's classes in the engine's type registry, in one function. It first calls the
 * registration functions for services, fighters and battle scenes, then adds further types one by
 * one: configurations, level parts, behaviours, abilities with their activation logics, and AI
 * modules. The only state involved is the registry that the caller passes in.
 */
#include "battle/BattleTypes.h"

#include "battle/abilities/ActivationLogics.h"
#include "battle/abilities/DashAbility.h"
#include "battle/abilities/DiskAbility.h"
#include "battle/abilities/FreezeAbility.h"
#include "battle/abilities/GrenadeAbility.h"
#include "battle/abilities/MissilesAbility.h"
#include "battle/abilities/ShieldAbility.h"
#include "battle/behaviours/AICompanionEmojis.h"
#include "battle/behaviours/CompanionBehaviour.h"
#include "battle/behaviours/EnemyBehaviour.h"
#include "battle/behaviours/GhostBehaviour.h"
#include "battle/behaviours/HealerBehaviour.h"
#include "battle/behaviours/PlayerBehaviour.h"
#include "battle/behaviours/SniperBehaviour.h"
#include "battle/behaviours/SwarmBehaviour.h"
#include "battle/character/FighterTypes.h"
#include "battle/flow/BattleSceneTypes.h"
#include "battle/flow/EnemyConfigScriptable.h"
#include "battle/flow/GearConfigs.h"
#include "battle/flow/MissionConfig.h"
#include "battle/level/ArenaMap.h"
#include "battle/level/Backdrop.h"
#include "battle/level/Level.h"
#include "battle/modifiers/EnemyExploderAIModule.h"
#include "battle/modifiers/HijackerAIModule.h"
#include "battle/modifiers/ScrapRecyclerAIModule.h"
#include "battle/modifiers/TacticalTaggerAIModule.h"
#include "battle/presentation/AimingConeSniper.h"
#include "battle/presentation/EmojiView.h"
#include "battle/presentation/HealingRay.h"
#include "battle/presentation/SwarmLookDirection.h"
#include "battle/waves/Capsule.h"
#include "battle/weapons/SniperWeaponShooting.h"
#include "engine/assets/TypeRegistry.h"
#include "shell/ServiceTypes.h"

namespace Cogspire {

// Add takes the class itself as its template argument, so a new entry here also needs the header
// that defines the class among the includes above.
void RegisterBattleTypes(Engine::TypeRegistry& types) {
  // These three calls bring in whole groups of types, so a class missing from the list below may
  // have its entry in one of them.
  RegisterServiceTypes(types);
  Feature::Gameplay::RegisterFighterTypes(types);
  Feature::Gameplay::RegisterBattleSceneTypes(types);
  // The configuration classes sit in nested namespaces, Configs and Data::Scriptables, unlike the
  // types further down, which are directly in Feature::Gameplay.
  types.Add<Feature::Gameplay::Configs::CharacterCostumeConfigScriptable>();
  types.Add<Feature::Gameplay::Configs::RangedWeaponConfigScriptable>();
  types.Add<Feature::Gameplay::Configs::MeleeWeaponConfigScriptable>();
  types.Add<Feature::Gameplay::Configs::EnemyConfigScriptable>();
  types.Add<Feature::Gameplay::Data::Scriptables::MissionConfig>();
  types.Add<Feature::Gameplay::Level>();
  types.Add<Feature::Gameplay::ArenaMap>();
  types.Add<Feature::Gameplay::Backdrop>();
  types.Add<Feature::Gameplay::Capsule>();
  types.Add<Feature::Gameplay::PlayerBehaviour>();
  types.Add<Feature::Gameplay::EnemyBehaviour>();
  types.Add<Feature::Gameplay::CompanionBehaviour>();
  types.Add<Feature::Gameplay::AICompanionEmojis>();
  types.Add<Feature::Gameplay::EmojiView>();
  types.Add<Feature::Gameplay::SwarmBehaviour>();
  types.Add<Feature::Gameplay::SwarmDetonation>();
  // An ability and the types that go with it, such as GrenadeAbility and Grenade, have an entry
  // each.
  types.Add<Feature::Gameplay::DashAbility>();
  types.Add<Feature::Gameplay::DashTrail>();
  types.Add<Feature::Gameplay::GrenadeAbility>();
  types.Add<Feature::Gameplay::Grenade>();
  types.Add<Feature::Gameplay::MissilesAbility>();
  types.Add<Feature::Gameplay::Missile>();
  types.Add<Feature::Gameplay::ShieldAbility>();
  types.Add<Feature::Gameplay::FreezeAbility>();
  types.Add<Feature::Gameplay::DiskAbility>();
  types.Add<Feature::Gameplay::RicochetProjectile>();
  types.Add<Feature::Gameplay::RicochetTrigger>();
  // Only the concrete logics are listed. Their common bases, MomentaryActivationLogic and
  // CrowdActivationLogic, have no entry; the fields of the bases are described through the derived
  // classes, whose Describe calls the one of the base first.
  types.Add<Feature::Gameplay::DashAbilityActivationLogic>();
  types.Add<Feature::Gameplay::GrenadeAbilityActivationLogic>();
  types.Add<Feature::Gameplay::MissilesAbilityActivationLogic>();
  types.Add<Feature::Gameplay::ShieldAbilityActivationLogic>();
  types.Add<Feature::Gameplay::FreezeAbilityActivationLogic>();
  types.Add<Feature::Gameplay::SniperBehaviour>();
  types.Add<Feature::Gameplay::SniperWeaponShooting>();
  types.Add<Feature::Gameplay::AimingConeSniper>();
  types.Add<Feature::Gameplay::HealerBehaviour>();
  types.Add<Feature::Gameplay::HealingRay>();
  types.Add<Feature::Gameplay::GhostBehaviour>();
  types.Add<Feature::Gameplay::SwarmLookDirection>();
  types.Add<Feature::Gameplay::EnemyExploderAIModule>();
  types.Add<Feature::Gameplay::HijackerAIModule>();
  types.Add<Feature::Gameplay::ScrapRecyclerAIModule>();
  // Has no include of its own name above; it comes in through another of the headers.
  types.Add<Feature::Gameplay::OrbitingJunkBall>();
  types.Add<Feature::Gameplay::TacticalTaggerAIModule>();
}

}  // namespace Cogspire
