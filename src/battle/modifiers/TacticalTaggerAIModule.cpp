/*
 * Keeps a speed change, extra damage and an icon on whichever enemy the robot is targeting. Each
 * physics step works out who should be tagged, and SetTarget applies the difference, so losing the
 * target, dying or being frozen all clear the tag by the same path. Without a behaviour from Init
 * nobody is tagged.
 */
#include "battle/modifiers/TacticalTaggerAIModule.h"

#include "battle/behaviours/AIRobotBehaviour.h"
#include "battle/behaviours/RobotTactics.h"
#include "battle/character/Character.h"
#include "battle/character/CharacterEffectIcon.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "engine/assets/Fields.h"

namespace Feature::Gameplay {

using namespace Engine;

void TacticalTaggerAIModule::Describe(Fields& fields) {
  fields("_extraDamageMultiplier", _extraDamageMultiplier);
  fields("_speedMultiplier", _speedMultiplier);
  fields.Check(_extraDamageMultiplier >= 0,
               "_extraDamageMultiplier must not be negative: it is the share of the damage that the tagged fighter "
               "takes on top, and 0 adds nothing");
}

void TacticalTaggerAIModule::Init(Character& character, int /*level*/) {
  _character = character;
  _behaviour = character.Behaviour().As<AIRobotBehaviour>();
}

void TacticalTaggerAIModule::OnPhysicsStep() { SetTarget(FighterToTag()); }

Ref<Character> TacticalTaggerAIModule::FighterToTag() const {
  if (!IsAlive(_character) || _character->IsFrozen() || !_behaviour) return nullptr;
  const Ref<Character> target = _behaviour->TargetEnemy();
  return IsAlive(target) && target->GetTeamId() != _character->GetTeamId() ? target : nullptr;
}

void TacticalTaggerAIModule::SetTarget(Ref<Character> target) {
  // The boosters and the icon are touched only when the target changes, not on every step.
  if (target == _target) return;
  // Has to run before _target is overwritten, which is the only record of whom to restore.
  if (_target) SetTagged(*_target, false);
  _target = target;
  if (_target) SetTagged(*_target, true);
}

void TacticalTaggerAIModule::SetTagged(const Character& fighter, bool isTagged) const {
  // The neutral values differ: speed takes a factor, so 1 changes nothing, while damage takes a
  // share on top, so 0 adds nothing and 0.5 adds half as much again.
  fighter.Boosters().SetTacticalTaggerSpeedMultiplier(isTagged ? _speedMultiplier : 1);
  fighter.Boosters().SetTacticalTaggerDamageTakenMultiplier(isTagged ? _extraDamageMultiplier : 0);
  if (const auto& icon = fighter.GetEffectIcon())
    isTagged ? icon->ShowIcon(EffectIcon::Tagged) : icon->HideIcon(EffectIcon::Tagged);
}

}  // namespace Feature::Gameplay
