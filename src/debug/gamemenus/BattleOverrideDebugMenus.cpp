/*
 * Three debug menus that change the settings of a battle. ShowContent edits values held in the
 * menu itself, and the battle is touched only when the matching Override method copies them into a
 * GameplayStatePayload. The companion and hive mind menus can be switched off, and then leave the
 * payload as it was; the physics menu has no switch and writes its values at each call.
 */
#include "debug/gamemenus/BattleOverrideDebugMenus.h"

#include "campaign/composer/GameplayPayloadComposer.h"

namespace Feature::Debug {

namespace {

using Gameplay::Configs::HiveMindParameters;

constexpr float kSmallSpace = 5;
constexpr float kSpace = 10;
// Shared by the companion's sliders and the hive mind table, so a change here moves both ranges.
constexpr int kMaxReactionPoints = 500;
constexpr int kMaxAimingPoints = 100;

// One table feeds both the read-only chapter view and the custom sliders, so a new row appears in
// both. The member pointer picks the field from whichever parameters it is applied to, and accepts
// only float fields.
constexpr struct {
  std::string_view name;
  float HiveMindParameters::*value;
  float min;
  float max;
} kHiveMindRows[] = {
    {"Health multiplier", &HiveMindParameters::HealthMultiplier, 1, 15},
    {"Damage multiplier", &HiveMindParameters::DamageMultiplier, 1, 15},
    {"Extra reaction points", &HiveMindParameters::ExtraReactionPoints, 0, kMaxReactionPoints},
    {"Extra aiming points", &HiveMindParameters::ExtraAimingPoints, 0, kMaxAimingPoints},
};

}  // namespace

void AIBrainDebugMenu::ShowContent(IImGuiControls& controls) {
  // The checkbox reports a change, so the submenu closes only at the moment the override is
  // cleared. When it is opened with the override off it stays open, so that the box can be ticked.
  if (Widgets::CheckBox(controls, "Override", &_override) && !_override) HideThisSubmenu();
  if (!_override) return;

  controls.Separator();
  controls.EmptySpace(kSmallSpace);
  ShowSwitches(controls);
  controls.EmptySpace(kSpace);
  LabelledSlider(controls, "Reaction points", &_reactionPoints, 0, kMaxReactionPoints);
  controls.EmptySpace(kSmallSpace);
  LabelledSlider(controls, "Aiming points", &_aimingPoints, 0, kMaxAimingPoints);
  controls.EmptySpace(kSmallSpace);
  LabelledSlider(controls, "Healing speed", &_healingSpeed, 0, 100);
  controls.Separator();
  OkButton(controls, *this);
}

void AIBrainDebugMenu::ShowSwitches(IImGuiControls& controls) {
  // The row is never read, but it has to stay alive while the checkboxes are drawn; an unnamed
  // temporary would be gone before the first of them.
  const auto row = controls.MultiWidgetRow(2);
  Widgets::CheckBox(controls, "Walk", &_walk);
  Widgets::CheckBox(controls, "Fly", &_fly);
  Widgets::CheckBox(controls, "Shoot", &_ranged);
  Widgets::CheckBox(controls, "Use Melee", &_melee);
  Widgets::CheckBox(controls, "Sit", &_sit);
  Widgets::CheckBox(controls, "Abilities", &_abilities);
  Widgets::CheckBox(controls, "Reboot", &_reboot);
  Widgets::CheckBox(controls, "Heal", &_heal);
}

void AIBrainDebugMenu::OverrideCompanionSkillTreeEffects(GameplayStatePayload& payload) const {
  constexpr float kRebootSeconds = 3;
  // A payload without a companion is left alone, which also guards the access to its description
  // below.
  if (!_override || !payload.CompanionDescription) return;

  payload.CompanionBehaviourConfig.CanResurrect = _reboot;
  payload.CompanionBehaviourConfig.ResurrectionTime = kRebootSeconds;
  auto& config = payload.CompanionDescription->Config;
  // Switching healing off writes 0 but leaves _healingSpeed as it was, so the slider's value
  // returns with the switch.
  config.Health.HealthRecoverySpeed = _heal ? _healingSpeed : 0;
  config.Behaviour.ReactionPoints = static_cast<float>(_reactionPoints);
  config.Behaviour.AimingPoints = static_cast<float>(_aimingPoints);
  config.Movement.CanMove = _walk;
  config.Movement.CanFly = _fly;
  config.Movement.CanSit = _sit;
  config.Skills.CanShoot = _ranged;
  config.Skills.CanUseMelee = _melee;
  config.Skills.CanUseAbilities = _abilities;
}

HiveMindParametersDebugMenu::HiveMindParametersDebugMenu(AbstractContext& context)
    : _missionsManager(context.Require<Missions::MissionsManager>()) {}

std::string HiveMindParametersDebugMenu::GetMenuTitle() const {
  if (_selectedMode == Actual) return "Actual values";
  if (_selectedMode == Custom) return "Custom values";
  // Indices start at 0 and titles at 1, so index 0 reads as chapter #1. Both campaign modes share
  // this form.
  return Engine::Format("Values from chapter #{0}", _chapterIndex + 1);
}

void HiveMindParametersDebugMenu::OnShown() {
  // Opening the menu while it shows actual values switches the override on, starting from the main
  // campaign. A mode chosen earlier keeps its values.
  if (_selectedMode != Actual) return;
  _selectedMode = FromMainCampaign;
  CopyChapterParameters();
}

void HiveMindParametersDebugMenu::ShowContent(IImGuiControls& controls) {
  if (Widgets::Dropdown(controls, *this, _modeNames, &_selectedMode)) {
    if (_selectedMode == Actual) return HideThisSubmenu();
    // Custom mode copies nothing, so editing starts from the values that were last in use.
    if (_selectedMode != Custom) CopyChapterParameters();
  }
  controls.Separator();
  if (_selectedMode == Custom) {
    ShowCustomParameters(controls);
  } else if (_selectedMode != Actual) {
    ShowChapterParameters(controls);
  }
  controls.Separator();
  OkButton(controls, *this);
}

void HiveMindParametersDebugMenu::OverrideHiveMindParameters(GameplayStatePayload& payload) const {
  // Replaces the whole set of parameters, not just those with a row in the table.
  if (_selectedMode != Actual) payload.HiveMindParameters = _hiveMindParameters;
}

const Missions::CampaignConfig& HiveMindParametersDebugMenu::Campaign() const {
  const auto& config = _missionsManager.Config();
  // Every mode except FromRadiationZone reads from the main campaign.
  return *(_selectedMode == FromRadiationZone ? config.RadiationZoneCampaign : config.MainCampaign);
}

void HiveMindParametersDebugMenu::CopyChapterParameters() {
  // The campaigns may differ in length, so the index is limited before it is used. Coming from
  // index 11 to a campaign whose last index is 7, it becomes 7.
  _chapterIndex = std::min(_chapterIndex, Campaign().LastChapterIndex());
  _hiveMindParameters = Campaign().Chapters[_chapterIndex]->HiveMindParameters;
}

void HiveMindParametersDebugMenu::ShowChapterParameters(IImGuiControls& controls) {
  controls.Label("Chapter");
  // The slider works on a copy that counts from 1. With a last index of 9 it runs from 1 to 10,
  // and choosing 4 stores index 3. The parameters are copied again only when the slider moves.
  if (int number = _chapterIndex + 1; Widgets::Slider(controls, &number, 1, Campaign().LastChapterIndex() + 1)) {
    _chapterIndex = number - 1;
    CopyChapterParameters();
  }
  for (const auto& row : kHiveMindRows) {
    controls.LabelKeyValue(row.name, Engine::Format("{0}", _hiveMindParameters.*row.value));
  }
}

void HiveMindParametersDebugMenu::ShowCustomParameters(IImGuiControls& controls) {
  for (const auto& row : kHiveMindRows) {
    controls.EmptySpace(kSpace);
    // The slider writes straight into _hiveMindParameters, so no further step is needed before the
    // override.
    LabelledSlider(controls, row.name, &(_hiveMindParameters.*row.value), row.min, row.max);
  }
}

HumanPhysicsDebugMenu::HumanPhysicsDebugMenu(AbstractContext& context) {
  // Starting from the composer's defaults means that untouched sliders write those same defaults
  // back. They are read once, when the menu is built.
  const auto& composer = context.Require<Composer::GameplayPayloadComposer>();
  const auto& movement = composer.DefaultMainCharacterMovement();
  _targetVelocity = movement.TargetVelocity;
  _targetVelocityUsage = movement.TargetVelocityUsage;
  _inertia = movement.Inertia;
  _moveForce = movement.MoveForce;
  _handRotationSpeed = composer.MainCharacterHandRotationSpeed();
}

void HumanPhysicsDebugMenu::ShowContent(IImGuiControls& controls) {
  LabelledSlider(controls, "Move Force", &_moveForce, 500, 5000);
  LabelledSlider(controls, "Inertia", &_inertia, 0, 1);
  LabelledSlider(controls, "Target Velocity", &_targetVelocity, 1, 50);
  LabelledSlider(controls, "Target Velocity Usage", &_targetVelocityUsage, 0, 1);
  LabelledSlider(controls, "Hand rotation speed", &_handRotationSpeed, 1, 20);
}

void HumanPhysicsDebugMenu::OverridePlayerParameters(GameplayStatePayload& payload) const {
  // The payload must already hold a main character: value() throws on an empty optional, whereas
  // the companion menu skips a missing companion.
  auto& config = payload.MainCharacterDescription.value().Config;
  config.Movement.MoveForce = _moveForce;
  config.Movement.Inertia = _inertia;
  config.Movement.TargetVelocity = _targetVelocity;
  config.Movement.TargetVelocityUsage = _targetVelocityUsage;
  config.Aiming.HandRotationSpeed = _handRotationSpeed;
}

}  // namespace Feature::Debug
