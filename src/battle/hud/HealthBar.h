#pragma once

#include "battle/BattleFwd.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Feature::Gameplay {

/// One filled strip of a health bar.
class HealthBarSlider final : public Engine::Component {
 public:
  float Value() const;
  /// Clamped to 0 to 1.
  void SetValue(float value);
  void SetColor(Engine::Color color);

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<Engine::Image> _image;
};

/// A fighter's health. The top strip jumps with each change, and the one beneath it trails behind.
class HealthBar final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnFrame() override;

  Engine::Ref<Character> _character;
  Engine::Ref<HealthBarSlider> _topSlider;
  Engine::Ref<HealthBarSlider> _bottomSlider;
  Engine::Color _friendlyColor;
  Engine::Color _enemyColor;
  float _changeDuration = 0;
};

}  // namespace Feature::Gameplay
