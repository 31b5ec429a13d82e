/*
 * Keeps the battle's kill statistics by listening for deaths on the event bus. Each enemy's death
 * adds its weighted reward to a running sum and raises one of three counters, chosen by who gets
 * the credit. Init stores the context before it subscribes, because the handler reads the
 * characters and the game mode from it.
 */
#include "battle/flow/SimulationStatsCollector.h"

#include "battle/character/Character.h"
#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {

/// What a kill is worth in a mission while the robot fights on without the human.
constexpr float kLeftAloneRewardWeight = 2;

}  // namespace

void SimulationStatsCollector::Init(GameplayContext& context) {
  _context = context;
  _characterDiedSubscription = context.EventBus().Subscribe<GameplayEvents::OnCharacterKilled>(
      this, &SimulationStatsCollector::OnCharacterKilled);
}

void SimulationStatsCollector::OnDisable() {
  // The member is emptied as it is read, so a second disable finds nothing to unsubscribe.
  if (_characterDiedSubscription) std::exchange(_characterDiedSubscription, nullptr)->Unsubscribe();
}

void SimulationStatsCollector::OnCharacterKilled(const GameplayEvents::OnCharacterKilled& kill) {
  if (!kill.Target || kill.Target->GetTeamId() != Configs::TeamId::Enemies) return;
  // Weighed at the moment of the kill: a multiplier of 1.5 adds 1.5 while the human lives, and 3
  // in a mission once the human is dead.
  _simulationStats->EnemiesRewardMultiplier += RewardWeight() * kill.Target->RewardMultiplier();
  ++KillCountOf(kill.Attacker);
}

float SimulationStatsCollector::RewardWeight() const {
  const Ref<Character> human = _context->GetCharactersPool()->MainCharacter();
  const bool isLeftAlone = _context->GetGameMode() == Configs::GameMode::Mission && (!human || human->IsDead());
  return isLeftAlone ? kLeftAloneRewardWeight : 1;
}

int& SimulationStatsCollector::KillCountOf(Ref<Character> attacker) const {
  const CharactersPool& pool = *_context->GetCharactersPool();
  // The null test keeps a kill without an attacker from matching a main character that is itself
  // absent.
  if (attacker && attacker == pool.MainCharacter()) return _simulationStats->EnemiesKilledByPlayer;
  if (attacker && attacker == pool.AICompanion()) return _simulationStats->EnemiesKilledByCompanion;
  return _simulationStats->EnemiesKilledByOther;
}

}  // namespace Feature::Gameplay
