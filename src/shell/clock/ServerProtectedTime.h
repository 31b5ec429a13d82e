#pragma once

#include <cstdint>
#include <string>

#include "framework/registry/ScriptableContextProcessor.h"
#include "shell/clock/IProtectedTime.h"

namespace Quillfen::ProtectedTime {

/// Counts on from one moment, taken from a time server or else from the device, by the engine's steady clock.
class ServerProtectedTime final : public IProtectedTime {
 public:
  explicit ServerProtectedTime(std::string serverUrl);

  Engine::DateTime UtcNow() const override;
  bool IsProtected() const override { return _syncPoint.IsServerTime; }
  /// A call during another only waits for that one.
  Engine::Task<> Sync(Engine::CancellationToken cancellationToken = {}) override;
  void Revoke() override;

 private:
  struct SyncPoint {
    std::int64_t UtcTimeMs = 0;
    std::int64_t SteadyTimeMs = 0;
    bool IsServerTime = false;
  };

  Engine::Task<> AskServer(Engine::CancellationToken cancellationToken);

  Logging::Logger _logger = Logging::Logger::GetLogger<IProtectedTime>();
  std::string _serverUrl;
  SyncPoint _syncPoint;
  bool _requesting = false;
};

struct ProtectedTimeContextProcessorScriptable final : LocatorContext::ScriptableContextProcessor {
  void Describe(Engine::Fields& fields) override;
  void ComposeDeferredSystems(LocatorContext::ServiceLocatorContext& context) override;

  std::string _timeServerUrl;
};

}  // namespace Quillfen::ProtectedTime
