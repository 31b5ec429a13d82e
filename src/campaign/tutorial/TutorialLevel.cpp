/*
 * Links the first battle to the tutorial through its capsule spawner. OnStart looks the spawner up
 * and gives its context to the analytics, which then count killed enemies; OnFrame waits for the
 * spawner to be enabled and then enables the animator. In a scene without a spawner neither
 * happens.
 */
#include "campaign/tutorial/TutorialLevel.h"

#include "analytics/tracker/AnalyticsTracker.h"
#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"
#include "battle/waves/CapsulesSpawner.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "framework/registry/AbstractContext.h"

namespace Feature::Tutorial {

using namespace Engine;
using namespace Gameplay;

void TutorialLevelAnalytics::Init(GameplayContext& context) {
  _tracker = &context.GlobalContext().Require<Analytics::AnalyticsTracker>();
  context.EventBus().Subscribe<GameplayEvents::OnCharacterKilled>(this, &TutorialLevelAnalytics::OnCharacterKilled);
}

void TutorialLevelAnalytics::OnCharacterKilled(GameplayEvents::OnCharacterKilled event) {
  if (event.Target->GetTeamId() != Configs::TeamId::Enemies) return;
  // The count goes up before it is formatted, so the first enemy is reported as robot_fight_1.
  _tracker->OnTutorialStepCompleted(Format("robot_fight_{0}", ++_enemiesKilled));
}

void TutorialLevelElements::OnStart() {
  // Inactive objects are included because the spawner may not be running yet; OnFrame waits for
  // that.
  _capsulesSpawner = Scene::Current().Find<CapsulesSpawner>(IncludeInactive::Yes);
  if (_capsulesSpawner) _analytics->Init(*_capsulesSpawner->Context());
}

void TutorialLevelElements::OnFrame() {
  if (!_animator->IsEnabled() && _capsulesSpawner && _capsulesSpawner->IsEnabled()) _animator->SetEnabled(true);
}

void TutorialLevelElements::Describe(Fields& fields) {
  fields("_animator", _animator).Required();
  fields("_analytics", _analytics).OrFromSameObject().Required();
}

}  // namespace Feature::Tutorial
