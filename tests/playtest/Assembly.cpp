/*
 * Clears the tutorial's assembly by touch alone: each pass of the loop taps the message while one
 * shows, and otherwise drags the next part onto its target. The loop ends when the message panel
 * is gone from the scene, and a cap on the moves turns a stuck tutorial into a `CommandError`.
 */
#include "playtest/Assembly.h"

#include <algorithm>

#include "campaign/tutorial/MessagePanel.h"
#include "campaign/tutorial/TutorialRobotPart.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "playtest/Playtest.h"
#include "support/Interface.h"

namespace Testing {

using namespace Engine;
using namespace Feature::Tutorial;

namespace {

constexpr int kMostMoves = 200;
constexpr double kSecondsPerMove = 0.5;

/// Of those that still lie about. The skeleton has to wait for the others.
Ref<TutorialRobotPart> NextPart() {
  const auto parts = Scene::Current().FindAll<TutorialRobotPart>();
  if (parts.empty()) return {};
  // False sorts before true, so a skeleton is picked only when no other part is left.
  return std::ranges::min(parts, {}, [](const auto& part) { return part->IsSkeleton; });
}

}  // namespace

Vector2 OnScreen(const Component& widget) {
  const Ref<Camera> camera = widget.GetComponentInParent<Canvas>()->RootCanvas().GetCamera();
  return camera->WorldToScreenPoint(widget.GetTransform().Position());
}

void AssembleRobot(Playtest& game) {
  const Ref<MessagePanel> message = Scene::Current().Find<MessagePanel>();
  for (int move = 0; message; ++move) {
    if (move == kMostMoves) throw CommandError("the robot's assembly does not end");
    if (!message->IsHidden()) {
      TapAt(game, OnScreen(*message));
    } else if (const Ref<TutorialRobotPart> part = NextPart()) {
      Drag(game, OnScreen(*part), OnScreen(part->Target()));
    }
    // With 200 moves, these waits alone add up to 100 seconds.
    game.Wait(kSecondsPerMove);
  }
}

}  // namespace Testing
