#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetKey.h"
#include "engine/core/Format.h"
#include "framework/Framework.h"
#include "framework/assets/AssetProvider.h"

namespace Feature {

/// The base of a service that loads one configuration asset by key at the start, and keeps it for the run.
template <typename TConfig>
class ConfiguredService : public Engine::Object, public IDisposable {
 public:
  Engine::Task<> Initialize(IAssetProvider& assetProvider) {
    _config = co_await assetProvider.LoadAsset<TConfig>(_configKey, _cancellationTokenSource.Token());
    if (!_config)
      throw Engine::ContentError(
          Engine::Format("\"{0}\" did not load as a {1}", _configKey, Engine::TypeName<TConfig>()));
    OnConfigLoaded();
  }

  /// Cancels the load.
  void Dispose() override { _cancellationTokenSource.Cancel(); }

  /// Throws until `Initialize` has finished.
  const TConfig& Config() const {
    if (!_config) throw Engine::InvalidOperationError(Engine::Format("\"{0}\" has not been loaded yet.", _configKey));
    return *_config;
  }

 protected:
  explicit ConfiguredService(Engine::AssetKey<TConfig> configKey) : _configKey(configKey) {}

  /// Hands the loaded configuration on.
  virtual void OnConfigLoaded() {}

 private:
  std::string _configKey;
  Engine::CancellationSource _cancellationTokenSource;
  std::shared_ptr<const TConfig> _config;
};

}  // namespace Feature
