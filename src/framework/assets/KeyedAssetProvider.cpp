/*
 * Starts one engine load per address it has no handle for and lets later requests wait on the same
 * handle. `Dispose` cancels first, so that new requests get null, and releases the handles a frame
 * later.
 */
#include "framework/assets/KeyedAssetProvider.h"

#include "engine/async/Waits.h"

namespace Common::AssetProvider::Implementations {

using namespace Engine;

namespace {

// The cache is a copy, so the release does not depend on the provider still being there a frame
// later.
Task<> ReleaseNextFrame(API::IAssetProvider::Cache cache) {
  co_await NextFrame();
  for (const auto& [address, handle] : cache) handle.Release();
}

}  // namespace

void KeyedAssetProvider::Dispose() {
  _cancellationTokenSource.Cancel();
  ReleaseNextFrame(_cachedObjects).Forget();
}

Task<std::shared_ptr<Asset>> KeyedAssetProvider::LoadAnyAsset(std::string address,
                                                              CancellationToken cancellationToken) {
  if (_cancellationTokenSource.IsCancellationRequested()) co_return nullptr;
  if (const AssetHandle* shared = FindHandle(address)) co_return co_await JoinLoad(*shared);

  const AssetHandle handle = AssetHandle::Load(address);
  // Stored before the wait, so that a request made during the load can join it. The address is
  // moved only after `Load` has read it.
  _cachedObjects.emplace_back(std::move(address), handle);
  co_await handle.Completion();
  cancellationToken.ThrowIfCancellationRequested();
  co_return handle.Result();
}

// Takes the handle by value, so it stays valid if `_cachedObjects` grows during the wait.
Task<std::shared_ptr<Asset>> KeyedAssetProvider::JoinLoad(AssetHandle handle) {
  if (!handle.IsDone()) co_await handle.Completion();
  co_return _cancellationTokenSource.IsCancellationRequested() ? nullptr : handle.Result();
}

}  // namespace Common::AssetProvider::Implementations
