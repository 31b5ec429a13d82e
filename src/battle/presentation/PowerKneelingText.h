#pragma once

#include "battle/BattleFwd.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// Says that a kneeling fighter shoots harder, for long enough to be read.
class PowerKneelingText final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnFrame() override;

  Engine::Ref<Engine::SceneObject> _text;
  Engine::Ref<Character> _character;
  float _minShowDuration = 0;

  float _timer = 0;
};

}  // namespace Feature::Gameplay
