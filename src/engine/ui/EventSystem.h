#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace Engine {

struct Touch;

/// Turns touches into pointer events. The interface answers no finger unless one of these is enabled.
class EventSystem final : public Component {
 public:
  /// The object whose pointer handlers would hear a finger at this point of the screen.
  static Ref<SceneObject> PressTargetAt(Vector2 screen);

  void Dispatch();

 private:
  struct Pointer {
    PointerEvent event;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool isDragging = false;
  };

  void OnEnable() override;
  void OnDisable() override;

  void Follow(const Touch& touch);
  void Press(const Touch& touch);
  /// False once what the finger holds has begun to go: it lets go then, without a click.
  static bool IsAdmitted(const Pointer& pointer);
  void Move(Pointer& pointer);
  void Release(const Pointer& pointer, bool mayClick);

  std::vector<Pointer> _pointers;
  /// Those that hear the events being sent, innermost last; room for a few nested events of a busy object.
  static constexpr std::size_t kListenerRoom = 32;
  static constexpr std::size_t kFingersRoom = 10;
  std::vector<Ref<Component>> _listeners;
  /// Two fingers lifted at once must not open two screens.
  bool _hasClickedThisFrame = false;
};

}  // namespace Engine
