#pragma once

#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// Shows its object for a moment after a critical hit.
class CriticalDamageText final : public Engine::Component {
 public:
  void Show();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnFrame() override;

  float _showDuration = 0;

  float _timer = 0;
};

}  // namespace Feature::Gameplay
