/*
 * Lists the camera and the three parents. All four are required, since the getters hand them out
 * unchecked.
 */
#include "shell/navigation/MainCanvas.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Feature::UI {

void MainCanvas::Describe(Engine::Fields& fields) {
  fields("_uiCamera", _uiCamera).Required();
  fields("_backgroundParent", _backgroundParent).Required();
  fields("_mainParent", _mainParent).Required();
  fields("_loadingParent", _loadingParent).Required();
}

}  // namespace Feature::UI
