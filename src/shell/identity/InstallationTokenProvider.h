/*
 * Declares the provider, the value it hands out and the installer that registers it. The provider
 * holds the token only between Initialize and Dispose, while GetToken returns a copy that stays
 * valid afterwards. The installer's function builds the provider but does not initialize it, so
 * that call is still to be made before the token is asked for.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/registry/ScriptableContextProcessor.h"
#include "shell/storage/AbstractSecureStorage.h"

namespace Quillfen::Identity {

// The constructor throws on an empty string, so a newly made value holds some text. Equality
// compares that text.
struct InstallationTokenData {
  explicit InstallationTokenData(std::string token);

  const std::string& ToString() const { return Token; }
  friend bool operator==(const InstallationTokenData&, const InstallationTokenData&) = default;

  std::string Token;
};

/// The one identifier of this installation: 32 hexadecimal digits, made on the first start and kept in the secure
/// store.
class InstallationTokenProvider final : public Common::IDisposable {
 public:
  explicit InstallationTokenProvider(Storage::Secure::AbstractSecureStorage* secureStorage);

  static std::string GenerateNewToken();

  void Initialize();
  bool IsInitialized() const { return _cachedToken.has_value(); }
  InstallationTokenData GetToken() const;
  /// The stored token stays.
  void Dispose() override;

 private:
  void StoreAndCache(const std::string& token);

  // Not owned, so it must outlive the provider. The constructor refuses null, and it is used
  // without a check.
  Storage::Secure::AbstractSecureStorage* _secureStorage;
  Logging::Logger _logger = Logging::Logger::GetLogger<InstallationTokenProvider>();
  std::optional<InstallationTokenData> _cachedToken;
};

namespace InstallationTokenFactory {
inline std::shared_ptr<InstallationTokenProvider> Create(Storage::Secure::AbstractSecureStorage* secureStorage) {
  return std::make_shared<InstallationTokenProvider>(secureStorage);
}
}  // namespace InstallationTokenFactory

struct InstallationTokenContextProcessorScriptable final : LocatorContext::ScriptableContextProcessor {
  void ComposeImmediateSystems(LocatorContext::ServiceLocatorContext& context) override;
};

}  // namespace Quillfen::Identity
