/*
 * Handles players as they join and die. PlayerInputPosition places and colours a newcomer when the
 * manager reports one, and PlayerInputRespawn waits for OnDeath from the HealthSystem beside it,
 * then removes the player's object after a delay.
 */
#include "debug/samples/SamplePlayers.h"

#include "debug/samples/SampleControls.h"
#include "debug/samples/SampleHits.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "framework/utilities/IListExtensions.h"

namespace Jointwell {

using namespace Engine;
using Common::UtilitiesExtensions::IListExtensions::TakeRandom;

void PlayerInputPosition::Describe(Fields& fields) {
  fields("spawnPositions", spawnPositions);
  fields("colors", colors);
}

void PlayerInputPosition::OnCreate() {
  if (const auto manager = GetComponent<PlayerInputManager>()) {
    manager->PlayerJoined.Subscribe(this, &PlayerInputPosition::OnPlayerJoined);
  }
}

void PlayerInputPosition::OnPlayerJoined(PlayerInput& player) {
  // A body goes where its transform is put.
  if (const Ref<Transform> spawn = TakeRandom(spawnPositions)) player.GetTransform().SetPosition(spawn->Position());
  // A colour, unlike a spawn reference, has no null to test, so the list is checked before drawing
  // from it.
  if (colors.empty() || !player.GetComponent<RagdollCreature>()) return;
  const Color color = TakeRandom(colors);
  for (const auto& sprite : player.GetComponentsInChildren<SpriteRenderer>()) {
    // Only sprites that sit on a limb are painted; others under the player keep their colours.
    if (sprite->GetComponent<RagdollLimb>()) sprite->SetColor(color);
  }
}

void PlayerInputRespawn::OnCreate() {
  if (const auto system = GetComponent<HealthSystem>())
    system->OnDeath.Subscribe(this, &PlayerInputRespawn::OnPlayerInputDeath);
}

void PlayerInputRespawn::OnPlayerInputDeath(SceneObject& object) {
  // Dead creatures without a PlayerInput are left lying.
  if (object.GetComponent<PlayerInput>()) RemoveLater(object).Forget();
}

Task<> PlayerInputRespawn::RemoveLater(Ref<SceneObject> player) {
  constexpr float kLyingSeconds = 2;
  co_await Delay(kLyingSeconds);
  // The player may have been destroyed during the wait.
  if (!player) co_return;
  // Empties the hands first, so that held things are detached and given back their physics before
  // the player goes.
  for (const auto& hand : player->GetComponentsInChildren<Interact>()) hand->Reset();
  Destroy(player);
}

}  // namespace Jointwell
