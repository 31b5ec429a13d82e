#pragma once

#include "battle/joystick/JoyStick.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/ui/Dropdown.h"

namespace Quillfen::JoyStick::Examples::Scripts::Examples {

/// Pushes a body where the stick points, as the main camera sees it.
class JoyStickExample final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnPhysicsStep() override;

  Engine::Ref<Joystick::JoyStick> m_joyStick;
  Engine::Ref<Engine::Rigidbody3D> m_rigidbody;
  float m_force = 0;
  Engine::Vector3 m_forceDirection;
};

/// Lets the dropdown on its object choose a stick's mode.
class ModeExample final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;
  void OnModeChanged();
  const Joystick::JoyStickSettings& Settings() const { return *m_stickSettings; }

 private:
  void OnCreate() override;

  std::shared_ptr<Joystick::JoyStickSettings> m_stickSettings;
  Engine::Ref<Engine::Dropdown> m_dropdownModes;
};

/// Lets the dropdown on its object choose a stick's type.
class TypeExample final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;
  void OnTypeChanged();
  const Joystick::JoyStickSettings& Settings() const { return *m_stickSettings; }

 private:
  void OnCreate() override;

  std::shared_ptr<Joystick::JoyStickSettings> m_stickSettings;
  Engine::Ref<Engine::Dropdown> m_dropdownTypes;
};

/// Shows a sign while any of the sticks records.
class RecordExample final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnFrame() override;

  Engine::Ref<Engine::SceneObject> m_record;
  std::vector<Engine::Ref<Joystick::JoyStick>> m_joySticks;
  bool m_flag = false;
};

}  // namespace Quillfen::JoyStick::Examples::Scripts::Examples
