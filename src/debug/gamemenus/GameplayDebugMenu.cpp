/*
 * Ends a running battle by emptying its capsules and killing its fighters, and draws the battle's
 * statistics. The host adds the page for a battle's context and later removes it by type; its
 * top-level menu must be set before a page can be added. Both kill commands pick fighters by team
 * from the alive characters, deal them a huge hit and then hide the whole menu.
 */
#include "debug/gamemenus/GameplayDebugMenu.h"

#include "battle/character/Character.h"
#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "battle/flow/SimulationStatsCollector.h"
#include "battle/waves/CapsulesSpawner.h"

namespace Feature::Debug {

using namespace Gameplay;
using Configs::TeamId;

GameplayDebugMenu::GameplayDebugMenu(GameplayContext& gameplayContext) : _gameplayContext(gameplayContext) {}

void GameplayDebugMenu::ShowContent(IImGuiControls& controls) {
  if (controls.Button("Kill all enemies (WIN)")) KillAllEnemies();
  if (controls.Button("Kill all allies (LOSE)")) KillAllAllies();
  controls.Separator();
  Widgets::Title(controls, "STATISTICS");

  // Read afresh at each draw, so the numbers follow the battle while the page is open.
  const auto stats = _gameplayContext->StatsCollector()->GetSimulationStats();
  controls.LabelKeyValue("Enemies reward multiplier:", Engine::Format("{0:F1}", stats->EnemiesRewardMultiplier));
  controls.LabelKeyValue("Enemies killed by player:", std::to_string(stats->EnemiesKilledByPlayer));
  controls.LabelKeyValue("Enemies killed by companion:", std::to_string(stats->EnemiesKilledByCompanion));
  controls.LabelKeyValue("Enemies killed by other:", std::to_string(stats->EnemiesKilledByOther));
  controls.LabelKeyValue("Enemies killed total:", std::to_string(stats->EnemiesKilledTotal()));
}

void GameplayDebugMenu::KillAllEnemies() {
  // Gathered first: a capsule that is emptied drops out of the filtered view.
  std::vector<Engine::Ref<Capsule>> capsules;
  for (const auto& capsule : _gameplayContext->GetCapsulesSpawner()->Capsules()) capsules.push_back(capsule);
  for (const auto& capsule : capsules) capsule->Deactivate();
  for (const Engine::Ref<Character> fighter : _gameplayContext->GetCharactersPool()->AliveCharacters()) {
    // The test is for not being on the player's team, so fighters of any other team are hit too.
    if (fighter->GetTeamId() != TeamId::Player) KillCharacter(*fighter);
  }
  HideWholeDebugMenu();
}

void GameplayDebugMenu::KillAllAllies() {
  for (const Engine::Ref<Character> fighter : _gameplayContext->GetCharactersPool()->AliveCharacters()) {
    if (fighter->GetTeamId() == TeamId::Player) KillCharacter(*fighter);
  }
  HideWholeDebugMenu();
}

void GameplayDebugMenu::KillCharacter(Character& character) {
  // Death comes from a hit through DealDamage, not from removal from the pool, so the amount has
  // to exceed the health of whoever is hit.
  constexpr float kLethalDamage = 1e9f;
  character.Health().DealDamage(DamageType::Blade, kLethalDamage, nullptr, Engine::Vector2::Up());
}

void GameplayDebugMenuHost::AddGameplayDebugMenu(GameplayContext& context) {
  _topLevelMenu->AddSubmenu(std::make_shared<GameplayDebugMenu>(context));
}

void GameplayDebugMenuHost::RemoveGameplayDebugMenu() {
  if (_topLevelMenu) _topLevelMenu->RemoveSubmenu<GameplayDebugMenu>();  // At the game's end it may go first.
}

}  // namespace Feature::Debug
