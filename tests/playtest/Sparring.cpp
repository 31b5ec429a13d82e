/*
 * Sets up a controlled battle: it takes the payload of the first campaign mission, swaps in
 * another mission, starts it, and then removes what would disturb a test. Fighters are afterwards
 * spawned through the pool of that battle's context, which the object holds.
 */
#include "playtest/Sparring.h"

#include "battle/arena/DestructibleBox.h"
#include "battle/waves/CapsulesSpawner.h"
#include "campaign/composer/GameplayPayloadComposer.h"
#include "engine/scene/Scene.h"
#include "playtest/Battle.h"

namespace Testing {

using namespace Engine;
using namespace Feature::Gameplay;

Sparring::Sparring(Playtest& game, std::string_view mission, const std::function<void(Payload&)>& adjust) {
  LeaveBattle(game);
  auto& composer = game.Service<Feature::Composer::GameplayPayloadComposer>();
  const auto payload = composer.GetMainCampaignMissionPayload(0, 0);
  payload->MissionConfig = AssetReference(std::string(mission));
  payload->CompanionDescription = composer.CompanionDescription();
  // Runs after the defaults are set, so that it can override them, and before the battle starts
  // from the payload.
  if (adjust) adjust(*payload);
  _context = StartBattle(game, payload);
  _context->GetCapsulesSpawner()->SetEnabled(false);
  for (const auto& box : Scene::Current().FindAll<DestructibleBox>()) Destroy(box->GetSceneObject());
  // Either fighter is enough to go on, so the other may still be null.
  game.WaitUntil([&] { return Player() || Companion(); });
}

Sparring::Description Sparring::Enemy(std::string_view skin) const {
  for (const Description& enemy : _context->GetCapsulesSpawner()->CharacterDescriptions()) {
    if (enemy.Skin.Key() == skin) return enemy;
  }
  throw KeyNotFoundError("The mission has no enemy with the skin " + std::string(skin) + ".");
}

Sparring::Fighter Sparring::Spawn(const Description& robot, Vector2 position, Team team) const {
  // The character type is `Enemy` whichever team is given; only the team tells the sides apart.
  return _context->GetCharactersPool()->Spawn(robot, position, Configs::CharacterType::Enemy, team);
}

}  // namespace Testing
