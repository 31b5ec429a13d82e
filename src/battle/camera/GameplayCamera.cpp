/*
 * Gathers the follow, shake and zoom parts behind one component and passes each call on to the
 * part that does the work.
 */
#include "battle/camera/GameplayCamera.h"

#include "battle/camera/CameraEffects.h"
#include "battle/camera/CameraFollow.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"

namespace Feature::Gameplay {

using namespace Engine;

void GameplayCamera::Describe(Fields& fields) {
  fields("_cameraFollow", _cameraFollow).OrFromSameObject().Required();
  fields("_cameraShaker", _cameraShaker).OrFromSameObject().Required();
  fields("_cameraZoom", _cameraZoom).OrFromSameObject().Required();
  fields("Camera", _camera).OrFromSameObject().Required();
}

// Zoom is left out because it works from its own camera reference and timer and takes nothing from
// the context.
void GameplayCamera::Init(GameplayContext& context) {
  _cameraFollow->Init(context);
  _cameraShaker->Init(context);
}

void GameplayCamera::ZoomIn(float duration) { _cameraZoom->ZoomIn(duration); }

void GameplayCamera::Shake() { _cameraShaker->Shake(); }

}  // namespace Feature::Gameplay
