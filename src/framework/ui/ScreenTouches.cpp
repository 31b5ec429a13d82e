/*
 * Holds touches off a newly arrived object for a set time, and shuts them off for every screen
 * under the parent before a state exits.
 */
#include "framework/ui/ScreenTouches.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/TouchGuard.h"

namespace Common::UI {

using namespace Engine;

void HoldOffTouches(SceneObject& arrived) { TouchGuard::Hold(arrived, kArrivalSeconds); }

Task<> LeavingScreenGuard::OnBeforeExit(Quillfen::RuntimeStateMachine::Data::HookExitPayload, CancellationToken) {
  if (_screensParent) {
    for (const auto& screen : _screensParent->GetSceneObject().Children()) TouchGuard::Shut(*screen);
  }
  return {};
}

}  // namespace Common::UI
