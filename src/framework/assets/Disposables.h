#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/async/Cancellation.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Common {

/// `Dispose` releases what a thing holds; it does not free the thing.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

/// What an owner must release when it ends. The entries stay in memory for as long as the stack does.
class DisposableStack final : public IDisposable {
 public:
  template <std::derived_from<IDisposable> T>
  std::shared_ptr<T> Push(std::shared_ptr<T> disposable) {
    _entries.push_back(disposable);
    return disposable;
  }

  template <std::derived_from<IDisposable> T, typename... Args>
  std::shared_ptr<T> Emplace(Args&&... args) {
    return Push(std::make_shared<T>(std::forward<Args>(args)...));
  }

  /// The object is destroyed.
  void Push(Engine::Ref<Engine::SceneObject> instance);
  /// The source is cancelled.
  void Push(const Engine::CancellationSource& source);

  /// Disposes each entry once, the newest first. An error out of one stops the walk.
  void Dispose() override;

 private:
  std::vector<std::shared_ptr<IDisposable>> _entries;
  std::vector<std::shared_ptr<IDisposable>> _disposed;
};

namespace Disposable {

/// Destroys a scene object.
class SceneObjectDisposable final : public IDisposable {
 public:
  explicit SceneObjectDisposable(Engine::Ref<Engine::SceneObject> instance) : _instance(instance) {}
  void Dispose() override;

 private:
  Engine::Ref<Engine::SceneObject> _instance;
};

/// Has an asset reference release what it loaded.
class AssetReferenceDisposable final : public IDisposable {
 public:
  explicit AssetReferenceDisposable(std::shared_ptr<Engine::AssetReference> assetReference)
      : _assetReference(std::move(assetReference)) {}
  void Dispose() override { _assetReference->ReleaseAsset(); }

 private:
  std::shared_ptr<Engine::AssetReference> _assetReference;
};

/// Runs a callback.
class Disposable final : public IDisposable {
 public:
  explicit Disposable(std::function<void()> onDispose) : _onDispose(std::move(onDispose)) {}
  void Dispose() override {
    if (_onDispose) _onDispose();
  }

 private:
  std::function<void()> _onDispose;
};

namespace SceneObjectDisposablesExtensions {
inline Engine::Ref<Engine::SceneObject> AddToDisposables(Engine::Ref<Engine::SceneObject> instance,
                                                         DisposableStack& stack) {
  stack.Push(instance);
  return instance;
}
}  // namespace SceneObjectDisposablesExtensions

namespace StackAssetReferenceDisposablesExtensions {
inline std::shared_ptr<Engine::AssetReference> AddDisposable(
    std::shared_ptr<Engine::AssetReference> assetReferenceInstance, DisposableStack& stack) {
  stack.Emplace<AssetReferenceDisposable>(assetReferenceInstance);
  return assetReferenceInstance;
}
}  // namespace StackAssetReferenceDisposablesExtensions

namespace StackDisposablesExtensions {
inline void AddDisposable(DisposableStack& stack, std::function<void()> onDispose) {
  stack.Emplace<Disposable>(std::move(onDispose));
}
}  // namespace StackDisposablesExtensions

namespace Extensions::DisposablesExtensions {
template <std::derived_from<IDisposable> T>
std::shared_ptr<T> AddToDisposables(std::shared_ptr<T> disposable, DisposableStack& stack) {
  return stack.Push(std::move(disposable));
}
}  // namespace Extensions::DisposablesExtensions

}  // namespace Disposable
}  // namespace Common
