#include "engine/ui/TouchGuard.h"

#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

Ref<TouchGuard> GuardOf(SceneObject& object) {
  const Ref<TouchGuard> guard = object.GetComponent<TouchGuard>();
  return guard ? guard : object.AddComponent<TouchGuard>();
}

}  // namespace

void TouchGuard::Hold(SceneObject& object, float seconds) {
  const Ref<TouchGuard> guard = GuardOf(object);
  if (guard->_isShut) return;
  guard->_seconds = seconds;
  guard->_heldInFrame = Clock::FrameCount();
  guard->_opensAt.reset();
}

void TouchGuard::Shut(SceneObject& object) { GuardOf(object)->_isShut = true; }

bool TouchGuard::Admits(const SceneObject& object) {
  for (const SceneObject* each = &object; each; each = each->Parent()) {
    const Ref<TouchGuard> guard = each->GetComponent<TouchGuard>();
    if (guard && guard->IsEnabled() && guard->IsHolding()) return false;
  }
  return true;
}

bool TouchGuard::IsHolding() const { return _isShut || !_opensAt || Clock::PreciseRealTime() < *_opensAt; }

void TouchGuard::OnLateFrame() {
  // The frame in which the object came may take long to build and draw it; the moment begins once it is seen.
  if (!_opensAt && Clock::FrameCount() > _heldInFrame) _opensAt = Clock::PreciseRealTime() + _seconds;
}

}  // namespace Engine
