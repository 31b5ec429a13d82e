/*
 * Wraps releases as entries and runs them newest first.
 */
#include "framework/assets/Disposables.h"

#include "engine/scene/SceneObject.h"

namespace Common {

void DisposableStack::Push(Engine::Ref<Engine::SceneObject> instance) {
  Emplace<Disposable::SceneObjectDisposable>(instance);
}

void DisposableStack::Push(const Engine::CancellationSource& source) {
  Emplace<Disposable::Disposable>([source] { source.Cancel(); });
}

void DisposableStack::Dispose() {
  while (!_entries.empty()) {
    // Moved out before its Dispose runs, so an entry that throws is not run again, and one pushed
    // meanwhile is still reached.
    IDisposable& entry = *_disposed.emplace_back(std::move(_entries.back()));
    _entries.pop_back();
    entry.Dispose();
  }
}

void Disposable::SceneObjectDisposable::Dispose() { Engine::Destroy(_instance); }

}  // namespace Common
