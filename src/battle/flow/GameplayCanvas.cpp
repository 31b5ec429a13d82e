/*
 * Connects the canvas that stands in the arena to the running battle: Init gives it the battle's
 * camera and passes the context on to the robot pointers.
 */
#include "battle/flow/GameplayCanvas.h"

#include "battle/camera/GameplayCamera.h"
#include "battle/flow/GameplayContext.h"
#include "battle/hud/RobotPointers.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Feature::Gameplay {

using namespace Engine;

void GameplayCanvas::Describe(Fields& fields) {
  fields("_canvas", _canvas).OrFromSameObject().Required();
  fields("_robotPointers", _robotPointers).Required();
}

void GameplayCanvas::Init(GameplayContext& context) {
  // MainCamera() must already be set in the context, as it is used unchecked.
  _canvas->SetCamera(context.MainCamera()->GetCamera());
  _robotPointers->Init(context);
}

}  // namespace Feature::Gameplay
