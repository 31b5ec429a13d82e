/*
 * Drives the game with random input: each move is drawn from a weighted table, carried out on the
 * host, and followed by a random pause that may be no frames at all. Moves that touch choose their
 * points only when they run, from the controls visible at that moment. All choices come from the
 * engine's random generator, so the moves depend on its state when the run begins.
 */
#include "playtest/Monkey.h"

#include "engine/core/Random.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Screen.h"
#include "support/Interface.h"
#include "support/VirtualHost.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr float kShareOfAimedTouches = 0.8f;
/// Most moves follow each other within a few frames, which is what catches a screen on its way in or out.
constexpr float kShareOfHastyMoves = 0.7f;
constexpr int kMostHastyFrames = 6;
constexpr int kMostSlowFrames = 60;

template <typename Choices>
const auto& AnyOf(const Choices& choices) {
  // Relies on the integer range leaving out its upper bound: for three choices the index is 0, 1
  // or 2. The list must not be empty.
  return choices[Random::Range(0, static_cast<int>(std::size(choices)))];
}

bool Chance(float share) { return Random::Range(0.0f, 1.0f) < share; }

Vector2 Anywhere() { return Screen::Size() * Vector2{Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f)}; }

/// Usually on a button: blind touches would seldom get past the first screen.
Vector2 Somewhere() {
  const std::vector<VisibleControl> controls = VisibleControls();
  return !controls.empty() && Chance(kShareOfAimedTouches) ? AnyOf(controls).point : Anywhere();
}

void TapOnce(VirtualHost& host) { TapAt(host, Somewhere()); }

void TapTwice(VirtualHost& host) {
  // Drawn once, so that both taps land on the same point even if the first one changes the screen.
  const Vector2 point = Somewhere();
  TapAt(host, point);
  TapAt(host, point);
}

void TapWithTwoFingers(VirtualHost& host) {
  const Vector2 points[] = {Somewhere(), Somewhere()};
  // Both fingers go down before a frame runs, and both lift before the next, so the game meets two
  // touches at once. The finger's index tells them apart.
  for (const auto feed : {InputFeed::TouchDown, InputFeed::TouchUp}) {
    for (int finger = 0; finger < std::ssize(points); ++finger) feed(finger, points[finger]);
    host.RunFrame();
  }
}

void DragAcross(VirtualHost& host) {
  const Vector2 from = Somewhere();
  const Vector2 to = Anywhere();
  Drag(host, from, to, Random::Range(1, kMostSlowFrames));
}

void PressAnyKey(VirtualHost& host) {
  // Three of the seven entries are Escape, so that key is pressed in about 43% of these moves.
  constexpr Key kKeys[] = {Key::Escape, Key::Escape, Key::Escape, Key::Return, Key::Backspace, Key::Space, Key::Left};
  PressKey(host, AnyOf(kKeys));
}

void TypeAnything(VirtualHost& host) {
  constexpr const char* kTexts[] = {"hello", " ", "<color=#ff0000>", "{0}\"\\", "żółć 🤖"};
  TypeText(host, AnyOf(kTexts));
}

void LeaveAndReturn(VirtualHost& host) {
  host.Pause();
  host.Resume();
}

/// A move is as likely as it is often listed.
constexpr void (*kMoves[])(VirtualHost&) = {
    TapOnce,  TapOnce,    TapOnce,    TapOnce,     TapOnce,      TapOnce,        TapTwice,
    TapTwice, DragAcross, DragAcross, PressAnyKey, TypeAnything, LeaveAndReturn, TapWithTwoFingers,
};

}  // namespace

void Monkey(VirtualHost& host, int count) {
  for (int move = 0; move < count; ++move) {
    AnyOf(kMoves)(host);
    host.RunFrames(Random::Range(0, Chance(kShareOfHastyMoves) ? kMostHastyFrames : kMostSlowFrames));
  }
}

}  // namespace Testing
