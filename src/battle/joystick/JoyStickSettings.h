#pragma once

#include "battle/joystick/JoyStickInput.h"
#include "engine/core/Ref.h"

namespace Engine {
class RectTransform;
}

namespace Quillfen::Joystick {

/// How one stick behaves, and what it is doing. Two sticks cannot share one.
struct JoyStickSettings final : Engine::Asset {
  enum class JoyStickMode { Base, Recorder, Player };
  /// The background stays put, jumps to each touch, or is dragged along once the handle is at the rim.
  enum class JoyStickType { Fixed, Floating, Dynamic };

  void Describe(Engine::Fields& fields) override;

  std::shared_ptr<JoyStickInput> Input;
  /// The handle's largest offset, in units of the layout.
  float Radius = 1;
  /// How quickly the handle and the background close in on the finger.
  float Speed = 0;
  /// Hides a stick that is not fixed while no finger is on it.
  bool ShowHideImage = true;
  JoyStickMode Mode = JoyStickMode::Base;
  JoyStickType Type = JoyStickType::Fixed;

  Engine::Ref<Engine::RectTransform> Background;
  Engine::Ref<Engine::RectTransform> Handle;
  bool IsTouched = false;
  // In the world: where the background rests, where the touch began, and where it is.
  Engine::Vector2 InitialPos;
  Engine::Vector2 StartPos;
  Engine::Vector2 DragPos;
};

}  // namespace Quillfen::Joystick
