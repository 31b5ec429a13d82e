#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"
#include "engine/scene/Transform.h"

// The usual tweens. Each belongs to its first argument: it ends with it, and `Tween::KillAll` finds it by it.
namespace Engine::Tweens {

/// From what `get` answers when the tween begins. For numbers, vectors and colours; whole numbers are rounded.
template <typename T>
Tween To(const Object& target, auto get, auto set, T to, float seconds) {
  return {target, seconds, [=] {
            return [set, to, from = static_cast<T>(get())](float t) {
              if (t == 1) {
                set(to);
              } else if constexpr (std::is_integral_v<T>) {
                set(Math::RoundToInt(from + (static_cast<double>(to) - from) * t));
              } else {
                set(from + (to - from) * t);
              }
            };
          }};
}

template <typename T>
Tween FromTo(const Object& target, T from, T to, float seconds, auto set) {
  return To(
      target, [from] { return from; }, set, to, seconds);
}

/// Drives a property of the target by its getter and setter.
template <typename Target, typename T>
Tween Property(Target& target, auto get, auto set, T to, float seconds) {
  return To(
      target, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); }, to,
      seconds);
}

inline Tween Move(Transform& transform, Vector2 to, float seconds) {
  return Property(transform, &Transform::Position, &Transform::SetPosition, to, seconds);
}
inline Tween MoveLocal(Transform& transform, Vector2 to, float seconds) {
  return Property(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}
inline Tween Scale(Transform& transform, Vector2 to, float seconds) {
  return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

template <typename RectTransform>
Tween MoveAnchored(RectTransform& rect, Vector2 to, float seconds) {
  return Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

/// For an image, a text or a sprite.
template <typename Tinted>
Tween Tint(Tinted& target, Color to, float seconds) {
  return Property(target, &Tinted::GetColor, &Tinted::SetColor, to, seconds);
}

/// For a canvas group, or anything with a colour.
template <typename Target>
Tween Fade(Target& target, float alpha, float seconds) {
  if constexpr (requires { target.SetAlpha(target.Alpha()); }) {
    return Property(target, &Target::Alpha, &Target::SetAlpha, alpha, seconds);
  } else {
    return To(
        target, [&target] { return target.GetColor().a; },
        [&target](float value) { target.SetColor(target.GetColor().WithAlpha(value)); }, alpha, seconds);
  }
}

}  // namespace Engine::Tweens
