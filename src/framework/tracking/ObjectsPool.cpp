/*
 * Keeps a list that stays put while it is walked: under a lock, additions and removals queue up,
 * and the last Unlock replays them in order.
 */
#include "framework/tracking/ObjectsPool.h"

#include <algorithm>

namespace Plugins::ObjectTracker {

void ObjectsPool::Add(Engine::Ref<ITrackedObject> someObject) {
  if (TryAddDelayedOperation(true, someObject)) return;
  if (std::ranges::find(_trackedObjects, someObject) == _trackedObjects.end()) _trackedObjects.push_back(someObject);
}

void ObjectsPool::Remove(Engine::Ref<ITrackedObject> someObject) {
  if (!TryAddDelayedOperation(false, someObject)) std::erase(_trackedObjects, someObject);
}

// Takes effect even under a lock and drops the queued changes too. A walk in progress ends at its
// next step, its index being past the end.
void ObjectsPool::Clear() {
  _trackedObjects.clear();
  _delayedOperations.clear();
}

void ObjectsPool::Unlock() {
  --_lockCount;
  // Nested walks each hold a lock. At zero, Add and Remove change the list directly, so the replay
  // never grows the queue it is reading.
  if (IsLocked()) return;
  for (const DelayedOperation& operation : _delayedOperations) {
    if (operation.IsAddition) {
      Add(operation.TrackedObject);
    } else {
      Remove(operation.TrackedObject);
    }
  }
  _delayedOperations.clear();
}

bool ObjectsPool::TryAddDelayedOperation(bool isAddition, Engine::Ref<ITrackedObject> someObject) {
  if (IsLocked()) _delayedOperations.push_back({isAddition, someObject});
  return IsLocked();
}

}  // namespace Plugins::ObjectTracker
