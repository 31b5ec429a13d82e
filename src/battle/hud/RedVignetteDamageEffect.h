#pragma once

#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// Flashes the edges of the screen when the player is hurt.
class RedVignetteDamageEffect final : public Engine::Component {
 public:
  void Show();
};

}  // namespace Feature::Gameplay
