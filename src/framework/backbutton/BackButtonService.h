#pragma once

#include "engine/async/Task.h"
#include "framework/assets/Disposables.h"

namespace Common::BackButton {

/// Offers each press of the back key to the handlers in the scene, the topmost first, until one takes it.
class BackButtonService final : public Engine::Object, public IDisposable {
 public:
  static void CheckBackButtonInput();

  void Init() { RunOnUpdate(_cancellationTokenSource.Token()).Forget(); }
  void Dispose() override { _cancellationTokenSource.Cancel(); }

 private:
  Engine::Task<> RunOnUpdate(Engine::CancellationToken cancellationToken);

  Engine::CancellationSource _cancellationTokenSource;
};

}  // namespace Common::BackButton
