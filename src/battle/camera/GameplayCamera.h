#pragma once

#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// The battle's view.
class GameplayCamera final : public Engine::Component {
 public:
  void Shake();
};

}  // namespace Feature::Gameplay
