#pragma once

#include "battle/joystick/JoyStickSettings.h"

namespace Quillfen::Joystick {

/// What moves a stick's handle.
class IJoyStickState {
 public:
  virtual ~IJoyStickState() = default;

  virtual Engine::Vector2 Direction() const = 0;
  virtual void JoyStickInit(std::shared_ptr<JoyStickSettings> settings) = 0;
  virtual void JoyStickUpdate(float deltaTime) = 0;
  virtual void JoyStickUpdateDirection() = 0;
};

/// Follows the finger.
class JoyStickBase : public IJoyStickState {
 public:
  Engine::Vector2 Direction() const final { return m_direction; }
  void JoyStickInit(std::shared_ptr<JoyStickSettings> settings) override { m_joyStickSettings = std::move(settings); }
  void JoyStickUpdate(float deltaTime) override;
  void JoyStickUpdateDirection() final { m_direction = Deflection(); }

 protected:
  /// The handle's offset as a share of the radius.
  Engine::Vector2 Deflection() const;
  /// Made if the settings have none.
  JoyStickInput& Recording() const;

  std::shared_ptr<JoyStickSettings> m_joyStickSettings;

 private:
  void KeepHandleWithinRim(float deltaTime) const;

  Engine::Vector2 m_direction;
};

/// Follows the finger, and records every frame in place of the last recording.
class JoyStickRecorder final : public JoyStickBase {
 public:
  void JoyStickInit(std::shared_ptr<JoyStickSettings> settings) override;
  void JoyStickUpdate(float deltaTime) override;
};

/// Replays the recording, and then holds its last position.
class JoyStickPlayer final : public JoyStickBase {
 public:
  void JoyStickInit(std::shared_ptr<JoyStickSettings> settings) override;
  void JoyStickUpdate(float deltaTime) override;

 private:
  int m_step = 0;
};

}  // namespace Quillfen::Joystick
