#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/async/Task.h"
#include "framework/assets/Disposables.h"

namespace Common::AssetProvider::API {

/// One owner's way to the assets: it loads each key once, and gives everything back a frame after its disposal.
class IAssetProvider : public Engine::Object, public IDisposable {
 public:
  /// Every load by its key, in the order they were started.
  using Cache = std::vector<std::pair<std::string, Engine::AssetHandle>>;

  virtual const Cache& CachedObjects() const = 0;

  /// Null when the asset is not a `T` or the provider has been disposed. An object template is an `ObjectTemplate`.
  template <typename T>
  Engine::Task<std::shared_ptr<T>> LoadAsset(std::string address, Engine::CancellationToken cancellationToken = {}) {
    co_return std::dynamic_pointer_cast<T>(co_await LoadAnyAsset(std::move(address), std::move(cancellationToken)));
  }

  const Engine::AssetHandle* FindHandle(std::string_view address) const;

 private:
  virtual Engine::Task<std::shared_ptr<Engine::Asset>> LoadAnyAsset(std::string address,
                                                                    Engine::CancellationToken cancellationToken) = 0;
};

class AssetProviderFactory {
 public:
  std::shared_ptr<IAssetProvider> Create() const;
};

namespace AssetProviderExtensions {

/// The asset if the provider has finished loading it. Never starts a load.
template <typename T>
std::shared_ptr<T> GetPreloadedAsset(const IAssetProvider& provider, std::string_view address) {
  const Engine::AssetHandle* handle = provider.FindHandle(address);
  return handle ? handle->Result<T>() : nullptr;
}

/// Waits for every load that the provider has started; fails with the first that failed.
Engine::Task<> FinishLoading(IAssetProvider& provider, Engine::CancellationToken cancellationToken = {});

}  // namespace AssetProviderExtensions
}  // namespace Common::AssetProvider::API
