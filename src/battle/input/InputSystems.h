#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Quillfen::Joystick {
class JoyStick;
}

namespace Feature::Gameplay {

/// A source of the player's movement.
class IInputSystem {
 public:
  /// No longer than 1.
  virtual Engine::Vector2 Direction() const = 0;
  virtual float Vertical() const = 0;
  virtual float Horizontal() const = 0;

 protected:
  ~IInputSystem() = default;
};

/// Movement from the keyboard's two axes.
class KeyboardInputSystem final : public Engine::Component, public IInputSystem {
 public:
  Engine::Vector2 Direction() const override { return _direction; }
  float Vertical() const override { return _vertical; }
  float Horizontal() const override { return _horizontal; }

 private:
  void OnFrame() override;

  Engine::Vector2 _direction;
  float _horizontal = 0;
  float _vertical = 0;
};

/// Movement from the on-screen stick, which is shown while this is enabled.
class MobileInputSystem final : public Engine::Component, public IInputSystem {
 public:
  /// Zero, or at least `_minInputMagnitude` long.
  Engine::Vector2 Direction() const override;
  float Vertical() const override;
  float Horizontal() const override;

  void Describe(Engine::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Engine::Ref<Quillfen::Joystick::JoyStick> _joystick;
  float _minInputMagnitude = 0;
};

}  // namespace Feature::Gameplay
