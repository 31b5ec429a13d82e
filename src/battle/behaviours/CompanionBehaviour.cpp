/*
 * Sets up a companion when it starts: view, emojis, skills, and then the idle state, which the
 * base class goes on to update. The battle's config is the one source for both the boosters and
 * the states.
 */
#include "battle/behaviours/CompanionBehaviour.h"

#include "battle/behaviours/AICompanionEmojis.h"
#include "battle/behaviours/CompanionStates.h"
#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"
#include "battle/hud/FighterViews.h"
#include "battle/modifiers/CharacterBoosters.h"
#include "battle/modifiers/CharacterVampirism.h"
#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {
constexpr float kNegligibleVampirism = 0.01f;
}

void CompanionBehaviour::Describe(Fields& fields) {
  AIRobotBehaviour::Describe(fields);
  fields("_emojis", _emojis).OrFromSameObject();
}

void CompanionBehaviour::OnStart() {
  // The same call that `CompanionDeadState` makes while no reboot is under way.
  if (const auto view = Self().GetComponentInChildren<RebootingView>()) view->UpdateVisuals(false, 0);
  // The emojis are optional, as `Describe` does not require them.
  if (_emojis) _emojis->Init(Self());
  const Configs::CompanionBehaviourConfig& config = _context->GetCompanionBehaviourConfig();
  ApplySkills(config);
  _currentState = Enter<CompanionIdleState>(config);
}

void CompanionBehaviour::ApplySkills(const Configs::CompanionBehaviourConfig& config) {
  CharacterBoosters& boosters = Self().Boosters();
  // Assigned rather than added, so whatever these boosters held before is replaced.
  boosters.ExtraFirstShotDamage = config.FirstShotDamage;
  boosters.ExtraBossDamage = config.ExtraBossDamage;
  boosters.ExtraVengeanceDamage = config.ExtraVengeanceDamage;
  boosters.ExtraLeftAloneDamage = config.LeftAloneExtraDamage;
  boosters.LeftAloneReceivedDamage = config.LeftAloneReceivedDamageMultiplier;
  // A value of 0.005 falls below the threshold, and the character then gets no vampirism component
  // at all.
  if (config.VampirismOnKill > kNegligibleVampirism) {
    Self().GetSceneObject().AddComponent<CharacterVampirism>()->Init(Self(), config.VampirismOnKill);
  }
}

}  // namespace Feature::Gameplay
