/*
 * Pushes SDL events into the queue, lets the pump read them and runs a frame, then checks what
 * reached Input and the Runtime. Send keeps these three steps in order, so each check sees the
 * state after the frame.
 */
#include <SDL2/SDL.h>

#include "engine/host/EventPump.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;

/// A window of half as many points as the screen has pixels, as on a dense display.
class WindowEvents : public EngineTest {
 protected:
  WindowEvents() : EngineTest({.size = {400, 200}}) {
    // Gathers what the system has pending first, so that the flush drops it too and the first Send
    // reads only its own event.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    _pump.Pump();
    RunFrame();
  }
  void Send(SDL_WindowEventID change) {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}});
  }

 private:
  std::unique_ptr<Window> _window = Window::OpenOffscreen({200, 100});
  // Refers to the window, so it has to be declared after it.
  EventPump _pump{GetRuntime(), *_window};
};

TEST_F(WindowEvents, TheMouseIsAFingerUntilTheFocusIsLost) {
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 50, .y = 10}});
  ASSERT_EQ(Input::Touches().size(), 1u);
  // The middle of the point, (50.5, 10.5), doubles to (101, 21) pixels, and y counts from the
  // bottom: 200 - 21 = 179.
  EXPECT_LT(Distance(Input::Touches()[0].position, {101, 179}), 0.01f);

  Send(SDL_WINDOWEVENT_FOCUS_LOST);
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
}

TEST_F(WindowEvents, MinimisingPausesAndClosingQuits) {
  Send(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(GetRuntime().IsPaused());
  Send(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(GetRuntime().IsPaused());
  Send({.type = SDL_QUIT});
  EXPECT_TRUE(GetRuntime().IsQuitRequested());
}

}  // namespace
}  // namespace Testing
