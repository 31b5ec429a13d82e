/*
 * Finds and awaits the loads in a provider's cache, and hides the concrete provider behind a
 * factory.
 */
#include "framework/assets/AssetProvider.h"

#include <algorithm>

#include "framework/assets/KeyedAssetProvider.h"

namespace Common::AssetProvider::API {

// The pointer leads into a vector, so it holds only until another load is added.
const Engine::AssetHandle* IAssetProvider::FindHandle(std::string_view address) const {
  const Cache& cache = CachedObjects();
  const auto entry = std::ranges::find(cache, address, &Cache::value_type::first);
  return entry == cache.end() ? nullptr : &entry->second;
}

std::shared_ptr<IAssetProvider> AssetProviderFactory::Create() const {
  return std::make_shared<Implementations::KeyedAssetProvider>();
}

Engine::Task<> AssetProviderExtensions::FinishLoading(IAssetProvider& provider,
                                                      Engine::CancellationToken cancellationToken) {
  // By index: a load that starts meanwhile is simply waited for too.
  for (std::size_t i = 0; i < provider.CachedObjects().size() && !cancellationToken.IsCancellationRequested(); ++i) {
    // Cancellation is looked at between waits, and then ends the task without an error.
    co_await provider.CachedObjects()[i].second.Completion();
  }
}

}  // namespace Common::AssetProvider::API
