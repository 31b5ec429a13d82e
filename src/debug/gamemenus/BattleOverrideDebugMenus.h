/*
 * Offers three sets of battle settings that a debug user can edit before launching. Drawing a menu
 * edits its private fields, and its const override method later takes a composed payload by
 * reference to apply them. An override therefore has to run after the payload is composed and
 * before it is handed to the gameplay state.
 */
#pragma once

#include "battle/flow/GameplayStatePayload.h"
#include "campaign/missions/MissionsManager.h"
#include "debug/gamemenus/GameDebugMenu.h"

namespace Feature::Debug {

using Gameplay::Configs::GameplayStatePayload;

/// What the companion can do in a launched battle, whatever its skill tree says.
class AIBrainDebugMenu final : public DebugSubmenu {
 public:
  std::string GetMenuTitle() const override { return _override ? "Custom values" : "Actual values"; }
  void ShowContent(IImGuiControls& controls) override;
  // Opening the submenu is enough to switch the title to "Custom values", before a single control
  // is touched.
  void OnShown() override { _override = true; }

  void OverrideCompanionSkillTreeEffects(GameplayStatePayload& payload) const;

 private:
  void ShowSwitches(IImGuiControls& controls);

  bool _override = false;
  bool _walk = true;
  bool _fly = true;
  bool _ranged = true;
  bool _melee = true;
  bool _sit = true;
  bool _abilities = true;
  bool _reboot = true;
  bool _heal = true;
  int _reactionPoints = 80;
  int _aimingPoints = 80;
  float _healingSpeed = 30;
};

/// The enemies' difficulty in a launched battle: that of any chapter, or set by hand.
class HiveMindParametersDebugMenu final : public DebugSubmenu {
 public:
  explicit HiveMindParametersDebugMenu(AbstractContext& context);

  std::string GetMenuTitle() const override;
  void ShowContent(IImGuiControls& controls) override;
  void OnShown() override;

  void OverrideHiveMindParameters(GameplayStatePayload& payload) const;

 private:
  // The values line up with the entries of `_modeNames`: `FromRadiationZone` is 2, as is the index
  // of "From Radiation Zone". Being unscoped, they convert to the int in `_selectedMode` without a
  // cast.
  enum Mode { Actual, FromMainCampaign, FromRadiationZone, Custom };

  const Missions::CampaignConfig& Campaign() const;
  void CopyChapterParameters();
  void ShowChapterParameters(IImGuiControls& controls);
  void ShowCustomParameters(IImGuiControls& controls);

  const Missions::MissionsManager& _missionsManager;
  const std::vector<std::string> _modeNames{"Actual", "From Main Campaign", "From Radiation Zone", "Custom"};
  Gameplay::Configs::HiveMindParameters _hiveMindParameters{.HealthMultiplier = 0, .DamageMultiplier = 0};
  int _selectedMode = Actual;
  int _chapterIndex = 0;
};

/// How the human moves in a launched battle.
class HumanPhysicsDebugMenu final : public DebugSubmenu {
 public:
  explicit HumanPhysicsDebugMenu(AbstractContext& context);

  std::string GetMenuTitle() const override { return "Physics parameters"; }
  void ShowContent(IImGuiControls& controls) override;

  void OverridePlayerParameters(GameplayStatePayload& payload) const;

 private:
  // These five floats have no defaults here, so the constructor must set them before drawing or
  // overriding reads them.
  float _targetVelocity;
  float _targetVelocityUsage;
  float _inertia;
  float _moveForce;
  float _handRotationSpeed;
};

}  // namespace Feature::Debug
