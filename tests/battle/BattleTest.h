/*
 * Prepares a campaign battle payload that tests can edit, then starts a battle from it on request.
 * The constructor fills in the payload, with the recorder as its completion handler, and strips
 * both fighters of skills and health recovery. Changes to the payload belong before Start, which
 * hands it to StartBattle and sets the context. Human, Robot and SpawnDummy read that context, so
 * they need an earlier Start.
 */
#pragma once

#include "gmock/gmock.h"

#include "battle/character/Character.h"
#include "battle/character/CharactersPool.h"
#include "battle/waves/CapsulesSpawner.h"
#include "campaign/composer/GameplayPayloadComposer.h"
#include "engine/scene/Scene.h"
#include "playtest/Battle.h"
#include "support/Interface.h"

namespace Testing {

/// The first mission with the human and the robot, neither of whom attacks. No capsule opens: the test brings the
/// enemies.
class BattleTest : public testing::Test, public Playtest {
 protected:
  using Character = Feature::Gameplay::Character;

  BattleTest() : BattleTest(HostSetup{}) {}
  explicit BattleTest(HostSetup setup) : Playtest(std::move(setup)) {
    LeaveBattle(*this);
    auto& composer = Service<Feature::Composer::GameplayPayloadComposer>();
    payload = composer.GetMainCampaignMissionPayload(0, 0);
    payload->CompletionHandler = recorder;
    payload->CompanionDescription = composer.CompanionDescription();
    Pacify(*payload->CompanionDescription);
    // Unlike the companion, which Pacify also roots to the spot, the player keeps its movement.
    payload->MainCharacterDescription->Config.Skills = {};
    payload->MainCharacterDescription->Config.Health.HealthRecoverySpeed = 0;
  }

  void TearDown() override {
    Close();
    // Logged errors fail a test even when its own expectations held. A test that provokes an error
    // on purpose has to take it before this point.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }

  void Start() {
    context = StartBattle(*this, payload);
    context->GetCapsulesSpawner()->SetEnabled(false);
  }

  Character& Human() const { return *context->GetCharactersPool()->MainCharacter(); }
  Character& Robot() const { return *context->GetCharactersPool()->AICompanion(); }

  /// An enemy that neither moves nor attacks.
  Character& SpawnDummy(Engine::Vector2 position) const {
    using namespace Feature::Gameplay::Configs;
    // Pacify edits a local copy, so the spawner's description keeps its skills and movement.
    CharacterDescription dummy = context->GetCapsulesSpawner()->CharacterDescriptions().at(0);
    Pacify(dummy);
    return *context->GetCharactersPool()->Spawn(dummy, position, CharacterType::Enemy, TeamId::Enemies);
  }
  Character& SpawnDummy() const { return SpawnDummy(Human().Position() + Engine::Vector2{4, 0}); }

  static void Kill(Character& target, Engine::Ref<Character> killer = {},
                   Feature::Gameplay::DamageType how = Feature::Gameplay::DamageType::Bullet) {
    // Ten times the maximum leaves a wide margin: a target with 60 health is dealt 600, however
    // much it has left.
    target.Health().DealDamage(how, target.Health().Config().MaxHealth * 10, killer, Engine::Vector2::Up());
  }

  static bool Shows(std::string_view text) { return std::ranges::count(VisibleTexts(), text) > 0; }

  BattlePayload payload;
  std::shared_ptr<ResultRecorder> recorder = std::make_shared<ResultRecorder>();
  Engine::Ref<Feature::Gameplay::GameplayContext> context;

 private:
  static void Pacify(Feature::Gameplay::Configs::CharacterDescription& fighter) {
    fighter.Config.Movement.CanMove = false;
    fighter.Config.Skills = {};
    fighter.Config.Health.HealthRecoverySpeed = 0;
  }
};

}  // namespace Testing
