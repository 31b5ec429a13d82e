/*
 * Builds the payload that starts a battle. The missions manager picks the mission, `MakePayload`
 * fills in what the modes share, and each mode then adds the fighters that take part. A fighter
 * starts from configured defaults and puts on its items one by one, with the summed bonuses added
 * at the end. The robot's skills come last and overwrite parts of its description and of the
 * companion tuning. The configuration must have loaded before a payload is asked for.
 */
#include "campaign/composer/GameplayPayloadComposer.h"

#include "campaign/composer/GameplayItemsResolver.h"
#include "campaign/missions/MissionsManager.h"
#include "framework/registry/AbstractContext.h"
#include "workshop/inventory/InventoryService.h"

namespace Feature::Composer {

using Inventory::InventoryItemOwner;
using Missions::ChosenMissionInfo;
using namespace Gameplay::Configs;
using Payload = GameplayPayloadComposer::Payload;

namespace {

/// Reboots a second. At this rate or less the robot stays down.
constexpr float kSlowestReboot = 0.01f;

// Leaves both fighters to the caller. The companion tuning is copied into the payload, so later
// changes to it do not touch the shared configuration.
Payload MakePayload(GameMode mode, const ChosenMissionInfo& mission, const Engine::AssetReference& setup,
                    const CompanionBehaviourConfig& companion) {
  return std::make_shared<GameplayStatePayload>(GameplayStatePayload{
      .Mode = mode,
      .CampaignLevelId = mission.CampaignLevelId,
      .MissionConfig = mission.Mission,
      .GameplaySetup = setup,
      .HiveMindParameters = mission.HiveMindParameters,
      .CompanionBehaviourConfig = companion,
  });
}

// Abilities and AI modules pile up from item to item, while a later costume or weapon replaces an
// earlier one. What an item does not bring stays as it was.
void Wear(CharacterDescription& description, const ItemEffects& effects) {
  if (effects.Costume) {
    description.Skin = effects.Costume->Skin;
    // Replaces the whole health block, including what the fighter's defaults had set.
    description.Config.Health = effects.Costume->HealthConfig;
  }
  if (effects.Ability) description.Abilities.push_back(*effects.Ability);
  if (effects.AIModule) description.AIModules.push_back(*effects.AIModule);
  if (effects.RangedWeapon) description.RangedWeapon = effects.RangedWeapon;
  if (effects.MeleeWeapon) description.MeleeWeapon = effects.MeleeWeapon;
}

void AddDamagePerSecond(CharacterDescription& description, float dps) {
  if (description.RangedWeapon) {
    RangedWeaponConfig& gun = description.RangedWeapon->Config;
    // Spreads the extra damage over a burst: 10 a second with a burst period of 2 and 4 bullets
    // adds 10 * 2 / 4 = 5 to each bullet. `BulletsPerShot` must not be zero.
    gun.BulletDamage += dps * gun.BurstPeriod() / static_cast<float>(gun.BulletsPerShot);
  }
  // Not an alternative to the gun: a fighter with both weapons gets the full bonus on each.
  if (description.MeleeWeapon) {
    MeleeWeaponConfig& blade = description.MeleeWeapon->Config;
    // One blow stands for one activation delay, so 10 a second with a delay of 0.5 adds 5.
    blade.Damage += dps * blade.ActivationDelay;
  }
}

}  // namespace

GameplayPayloadComposer::GameplayPayloadComposer(AbstractContext& context)
    : ConfiguredService(ConfigKey),
      _missionsManager(context.Require<Missions::MissionsManager>()),
      _itemsResolver(context.Require<GameplayItemsResolver>()),
      _inventoryService(context.Require<Inventory::InventoryService>()) {}

Payload GameplayPayloadComposer::NextMainCampaignMissionPayload() {
  return GetMainCampaignMissionPayload(_missionsManager.ChooseNextMainCampaignMission());
}

Payload GameplayPayloadComposer::GetMainCampaignMissionPayload(int chapterIndex, int missionIndex) {
  return GetMainCampaignMissionPayload(_missionsManager.ChooseMainCampaignMission(chapterIndex, missionIndex));
}

Payload GameplayPayloadComposer::GetMainCampaignMissionPayload(const ChosenMissionInfo& mission) {
  Payload payload =
      MakePayload(GameMode::Mission, mission, Config().RegularSetup, Config().DefaultCompanionBehaviourConfig);
  payload->MainCharacterDescription = MainCharacterDescription();
  payload->CompanionDescription = CompanionDescription();
  // Needs the companion's description in place, since it returns at once without one.
  ApplyCompanionSkillTreeEffects(*payload);
  return payload;
}

Payload GameplayPayloadComposer::NextRadiationZoneMissionPayload() {
  return GetRadiationZoneMissionPayload(_missionsManager.ChooseNextRadiationZoneMission());
}

Payload GameplayPayloadComposer::GetRadiationZoneMissionPayload(int chapterIndex, int missionIndex) {
  return GetRadiationZoneMissionPayload(_missionsManager.ChooseRadiationZoneMission(chapterIndex, missionIndex));
}

// Sets no main character, and takes the setup and companion tuning meant for this mode.
Payload GameplayPayloadComposer::GetRadiationZoneMissionPayload(const ChosenMissionInfo& mission) {
  Payload payload = MakePayload(GameMode::RadiationZone, mission, Config().RadiationZoneSetup,
                                Config().RadiationCompanionBehaviourConfig);
  payload->CompanionDescription = CompanionDescription();
  ApplyCompanionSkillTreeEffects(*payload);
  return payload;
}

// Sets no companion, so there is no skill tree to apply.
Payload GameplayPayloadComposer::TutorialMissionPayload() {
  Payload payload = MakePayload(GameMode::Tutorial, _missionsManager.TutorialMission(), Config().TutorialSetup,
                                Config().DefaultCompanionBehaviourConfig);
  payload->MainCharacterDescription = MainCharacterDescription();
  return payload;
}

CharacterDescription GameplayPayloadComposer::MainCharacterDescription() {
  return MainCharacterDescription(EquippedItems(InventoryItemOwner::Human));
}

// Describes the human with the given items, which need not be the ones equipped.
CharacterDescription GameplayPayloadComposer::MainCharacterDescription(std::span<const EquippedItem> items) {
  return Equip(Config().MainCharacter, items);
}

CharacterDescription GameplayPayloadComposer::CompanionDescription() {
  return CompanionDescription(EquippedItems(InventoryItemOwner::Robot));
}

CharacterDescription GameplayPayloadComposer::CompanionDescription(std::span<const EquippedItem> items) {
  return Equip(Config().Companion, items);
}

CharacterDescription GameplayPayloadComposer::Equip(const FighterDefaults& fighter,
                                                    std::span<const EquippedItem> items) {
  CharacterDescription description = fighter.GetDescription();
  ApplyItemEffects(description, items);
  return description;
}

std::vector<EquippedItem> GameplayPayloadComposer::EquippedItems(InventoryItemOwner owner) {
  using enum Inventory::InventoryItemCategory;
  std::vector<EquippedItem> items;
  for (const auto category : {MeleeWeapon, Costume, Bracelet, RangedWeapon}) {
    // An empty slot adds nothing to the list.
    if (const auto item = _inventoryService.FindEquippedItem(category, owner)) {
      // The level is looked up by category and owner and not by item, so another item put in the
      // same slot has the same level.
      items.push_back({item->ItemId, _inventoryService.GetUpgradeData(category, owner).Level, item->Rarity});
    }
  }
  // Several AI modules can be worn at once, so they are fetched as a list. They have no upgrade
  // level here and count as level 1.
  for (const auto& item : _inventoryService.EquippedItems(AIModule, owner))
    items.push_back({item->ItemId, 1, item->Rarity});
  return items;
}

void GameplayPayloadComposer::ApplyItemEffects(CharacterDescription& description, std::span<const EquippedItem> items) {
  float extraHealth = 0;
  float extraDps = 0;
  for (const EquippedItem& item : items) {
    const auto effects = _itemsResolver.ResolveItem(item.ItemId, item.Level, item.Rarity);
    // An item that is not in the catalogue is skipped, and the rest still count.
    if (!effects) continue;
    // Bonuses are summed over the items first, so their order does not change the total.
    extraHealth += effects->ExtraHealth;
    extraDps += effects->ExtraDps;
    Wear(description, *effects);
  }
  // Last, because a costume or a weapon replaces the numbers that these add to.
  description.Config.Health.MaxHealth += extraHealth;
  AddDamagePerSecond(description, extraDps);
}

void GameplayPayloadComposer::ApplyCompanionSkillTreeEffects(GameplayStatePayload& payload) const {
  if (!payload.CompanionDescription) return;
  using enum Inventory::RobotSkillType;
  const auto skills = _inventoryService.AggregateRobotSkillTreeEffects();

  CompanionBehaviourConfig& tuning = payload.CompanionBehaviourConfig;
  // The threshold also keeps the division below away from zero. A speed of 0.25 passes and gives 1
  // / 0.25 = 4 seconds, while 0.01 exactly does not pass.
  tuning.CanResurrect = skills.IsEnabled(UnlockAutoReboot) && skills.GetValue(RebootSpeed) > kSlowestReboot;
  // The 1 is a filler for a robot that cannot reboot.
  tuning.ResurrectionTime = tuning.CanResurrect ? 1 / skills.GetValue(RebootSpeed) : 1;
  tuning.ExtraVengeanceDamage = skills.GetValue(ExtraVengeanceDamage);
  tuning.ExtraBossDamage = skills.GetValue(ExtraBossDamage);
  tuning.FirstShotDamage = skills.GetValue(FirstShotDamage);
  tuning.VampirismOnKill = skills.GetValue(VampirismOnKill);

  CharacterConfig& robot = payload.CompanionDescription->Config;
  // Without the unlock the speed is set to zero, whatever `Regeneration` adds up to.
  robot.Health.HealthRecoverySpeed = skills.IsEnabled(UnlockSelfRepair) ? skills.GetValue(Regeneration) : 0;
  robot.Behaviour.AimingPoints = skills.GetValue(Precision);
  robot.Behaviour.ReactionPoints = skills.GetValue(Reaction);
  // These switches are assigned and not combined, so what the companion's defaults allow is
  // overwritten by the skill tree.
  robot.Movement.CanMove = skills.IsEnabled(UnlockWalking);
  robot.Movement.CanFly = skills.IsEnabled(UnlockFlying);
  robot.Movement.CanSit = skills.IsEnabled(UnlockKneeling);
  // `Weapon::IsDisabled` reads this, so a robot without the skill can hold a gun but does not fire
  // it.
  robot.Skills.CanShoot = skills.IsEnabled(UnlockShooting);
  robot.Skills.CanUseMelee = skills.IsEnabled(UnlockPunching);
  robot.Skills.CanUseAbilities = skills.IsEnabled(UnlockAbilityUsage);
}

}  // namespace Feature::Composer
