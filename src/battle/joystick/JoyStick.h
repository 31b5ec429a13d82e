#pragma once

#include <optional>

#include "battle/joystick/JoyStickStates.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace Quillfen::Joystick {

class IJoyStick {
 public:
  /// No longer than 1.
  virtual Engine::Vector2 Direction() const = 0;
  virtual float Horizontal() const = 0;
  virtual float Vertical() const = 0;
  virtual const std::shared_ptr<JoyStickSettings>& Settings() const = 0;
  virtual void SetSettings(std::shared_ptr<JoyStickSettings> settings) = 0;
  /// Applies the settings' mode.
  virtual void ChangeState() = 0;

 protected:
  ~IJoyStick() = default;
};

/// An on-screen stick. The first finger that comes down on its object holds it until that finger is lifted.
class JoyStick final : public Engine::Component,
                       public IJoyStick,
                       public Engine::IPointerHandler,
                       public Engine::IDragHandler {
 public:
  Engine::Vector2 Direction() const override { return m_joyStickState->Direction(); }
  /// As of the last frame.
  float Horizontal() const override { return m_horizontal; }
  float Vertical() const override { return m_vertical; }
  const std::shared_ptr<JoyStickSettings>& Settings() const override { return m_joyStickSettings; }
  void SetSettings(std::shared_ptr<JoyStickSettings> settings) override;
  /// The one that draws the stick's canvas; none for a canvas in screen space.
  void SetCamera(Engine::Ref<Engine::Camera> camera) { m_camera = camera; }

  void ChangeState() override;
  /// The state must outlive its use.
  void ChangeState(IJoyStickState& state);
  /// Applies the settings' type.
  void ChangeType();

  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnBeginDrag(const Engine::PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override { OnPointerUp(event); }
  void OnPointerUp(const Engine::PointerEvent& event) override;

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override { BindSettings(); }
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override { Release(); }

  void BindSettings();
  void Release();
  void UpdateImages();
  Engine::Vector2 ToWorld(Engine::Vector2 screen) const;

  float m_horizontal = 0;
  float m_vertical = 0;
  std::shared_ptr<JoyStickSettings> m_joyStickSettings;
  Engine::Ref<Engine::RectTransform> m_joyStickHandler;
  Engine::Ref<Engine::RectTransform> m_joyStickBackground;
  Engine::Ref<Engine::Camera> m_camera;

  JoyStickBase m_joyStickBase;
  JoyStickRecorder m_joyStickRecorder;
  JoyStickPlayer m_joyStickPlayer;
  IJoyStickState* m_joyStickState = &m_joyStickBase;
  JoyStickSettings::JoyStickMode m_prevJoyStickMode{};
  JoyStickSettings::JoyStickType m_prevJoyStickType{};
  /// Kept in the layout's terms, since the window can change its shape.
  Engine::Vector2 m_restPosition;
  std::optional<int> m_finger;
};

}  // namespace Quillfen::Joystick
