/*
 * Declares a provider that shares one engine handle among the requests for an address and, once
 * disposed, answers new ones with null.
 */
#pragma once

#include "framework/assets/AssetProvider.h"

namespace Common::AssetProvider::Implementations {

/// The asset provider over the engine's loader.
class KeyedAssetProvider final : public API::IAssetProvider {
 public:
  const Cache& CachedObjects() const override { return _cachedObjects; }
  void Dispose() override;

 private:
  Engine::Task<std::shared_ptr<Engine::Asset>> LoadAnyAsset(std::string address,
                                                            Engine::CancellationToken cancellationToken) override;
  Engine::Task<std::shared_ptr<Engine::Asset>> JoinLoad(Engine::AssetHandle handle);

  // An entry is added when its load starts, so a handle in here may not be done yet.
  Cache _cachedObjects;
  Engine::CancellationSource _cancellationTokenSource;
};

}  // namespace Common::AssetProvider::Implementations
