#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"

namespace Engine {

class Component;
class SceneObject;

/// One thing that an animation drives, found once by its address: "Rig/Arm:RagdollLimb.muscleRotation", "Icon:scale",
/// "Icon:position.y", "Icon:Image.color.a", "Glow:active" or "Button.enabled". Without a path it is on the animated
/// object itself, and without a component it is a field of the transform.
class AnimatedField {
 public:
  /// Throws `ContentError` when the address leads to no number, flag, vector or colour.
  AnimatedField(SceneObject& root, std::string_view address);

  /// The field that the address leads to; or none, and then `missing` says what is missing for it to lead to something
  /// that an animation can drive.
  static std::optional<AnimatedField> Find(SceneObject& root, std::string_view address, std::string& missing);

  /// Whether a curve's value written so is one that the field takes.
  bool Takes(CurveValueForm form) const;
  /// What the field takes, as a fault would say it: "a number", "true or false", "[x, y]" or a colour.
  std::string_view WhatItTakes() const;

  CurveValue Read() const;
  /// Does nothing once the target has been destroyed.
  void Write(const CurveValue& value) const;
  /// Asks for the memory that a `Write` touches, so that the writes of many fields need not wait for it one by one.
  void Prefetch() const {
    __builtin_prefetch(_componentMemory);
    __builtin_prefetch(_target, 1);
  }

 private:
  enum class Kind { Floats, Flag, Integer, Active, Enabled };

  AnimatedField() = default;
  /// Finds the target; answers what is missing, if anything is.
  std::string Aim(SceneObject& root, std::string_view address);
  /// Notes what a write touches, once the target is found.
  void NoteMemory();
  bool Bind(std::string_view fieldPath);

  Ref<Component> _component;
  void* _value = nullptr;
  /// Only to ask for memory ahead of a write, without first asking whether the component lives: the component, and
  /// what a write changes besides it, the value or the object that it switches on and off.
  const void* _componentMemory = nullptr;
  const void* _target = nullptr;
  Kind _kind = Kind::Floats;
  int _floatCount = 1;
};

}  // namespace Engine
