#pragma once

#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/input/PlayerInput.h"
#include "engine/scene/SceneObject.h"

namespace Jointwell {

/// Gives each player who joins the `PlayerInputManager` on its object a place and a colour.
class PlayerInputPosition final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;
  void OnPlayerJoined(Engine::PlayerInput& player);

 private:
  void OnCreate() override;

  std::vector<Engine::Ref<Engine::Transform>> spawnPositions;
  std::vector<Engine::Color> colors;
};

/// Clears away a player whom the `HealthSystem` on its object has killed, so that the player can join again.
class PlayerInputRespawn final : public Engine::Component {
 public:
  void OnPlayerInputDeath(Engine::SceneObject& object);

 private:
  void OnCreate() override;
  Engine::Task<> RemoveLater(Engine::Ref<Engine::SceneObject> player);
};

}  // namespace Jointwell
