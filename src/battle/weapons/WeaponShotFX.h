#pragma once

#include <vector>

#include "battle/BattleFwd.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// The flash and the report of a shot. Its cooldown makes a quick burst one bang.
class WeaponShotFX final : public Engine::Component {
 public:
  void Show();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnFrame() override;

  float _cooldown = 0;
  Engine::Ref<Engine::FeedbackPlayer> _feedbacks;

  float _timer = 0;
  std::vector<Engine::Ref<Engine::ParticleSystem>> _particleSystems;
};

}  // namespace Feature::Gameplay
