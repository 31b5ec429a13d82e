#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"

union SDL_Event;

namespace Engine {

class Runtime;
class Window;

/// Tells the runtime and the input what happens to the window, in a phone's terms: minimising pauses, and the mouse is
/// a finger.
class EventPump {
 public:
  EventPump(Runtime& runtime, const Window& window) : _runtime(runtime), _window(window) {}

  /// Handles the events that are waiting.
  void Pump();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event) const;
  void HandleFinger(const SDL_Event& event);
  Vector2 ToScreen(int windowX, int windowY) const;

  /// The system's numbers for a finger are 64 bits long; the game's is its place in this list.
  struct Finger {
    std::int64_t device = 0;
    std::int64_t id = 0;
    bool isDown = false;
  };

  Runtime& _runtime;
  const Window& _window;
  std::vector<Finger> _fingers;
};

}  // namespace Engine
