/*
 * Reads the installation's token from secure storage, or makes one from a version 7 UUID without
 * its hyphens, and keeps a copy in memory. Initialize must run before GetToken, which throws
 * otherwise. After Dispose, Initialize can run again and reads the stored token anew.
 */
#include "shell/identity/InstallationTokenProvider.h"

#include "engine/core/Errors.h"
#include "shell/identity/Uuid7.h"

namespace Quillfen::Identity {

using Storage::Secure::AbstractSecureStorage;

namespace {

constexpr char kTokenKey[] = "InstallationToken";

std::string WithoutHyphens(std::string text) {
  std::erase(text, '-');
  return text;
}

}  // namespace

InstallationTokenData::InstallationTokenData(std::string token) : Token(std::move(token)) {
  if (Token.empty()) throw Engine::ArgumentNullError("token", "The installation token cannot be null or empty.");
}

InstallationTokenProvider::InstallationTokenProvider(AbstractSecureStorage* secureStorage)
    : _secureStorage(secureStorage) {
  if (!secureStorage) throw Engine::ArgumentNullError("secureStorage", "Secure storage cannot be null.");
}

std::string InstallationTokenProvider::GenerateNewToken() { return WithoutHyphens(Uuid7::String()); }

void InstallationTokenProvider::Initialize() {
  if (IsInitialized()) {
    _logger.LogWarning("Already initialized.");
    return;
  }

  // A missing entry and one read without a value both become an empty string, and so lead to a new
  // token.
  const std::string stored = _secureStorage->Contains(kTokenKey) ? _secureStorage->Get(kTokenKey).value_or("") : "";
  const std::string digits = WithoutHyphens(stored);
  // A stored value of hyphens alone has nothing left and is replaced, as is one above the store's
  // size limit. The length is taken without hyphens: a UUID of 36 characters counts as 32.
  if (digits.empty() || digits.size() > AbstractSecureStorage::kMaxValueBytes) {
    StoreAndCache(GenerateNewToken());
    _logger.LogInfo("Generated and stored new token: {0}", *_cachedToken);
  } else if (digits != stored) {
    // Written back, so the next start finds the bare digits and takes the last branch.
    StoreAndCache(digits);
    _logger.LogInfo("Fixed existing token by removing hyphens: {0} -> {1}", stored, digits);
  } else {
    _cachedToken.emplace(stored);
    _logger.LogInfo("Retrieved existing token: {0}", stored);
  }
  _logger.LogInfo("InstallationToken initialized.");
}

InstallationTokenData InstallationTokenProvider::GetToken() const {
  if (!_cachedToken) throw Engine::InvalidOperationError("Token not initialized. Call Initialize() first.");
  return *_cachedToken;
}

void InstallationTokenProvider::Dispose() {
  _cachedToken.reset();
  _logger.LogInfo("InstallationToken disposed.");
}

void InstallationTokenProvider::StoreAndCache(const std::string& token) {
  // Stored before it is cached: if the store throws, the provider stays uninitialized and
  // Initialize can be tried again.
  _secureStorage->Set(kTokenKey, token);
  _cachedToken.emplace(token);
}

void InstallationTokenContextProcessorScriptable::ComposeImmediateSystems(
    LocatorContext::ServiceLocatorContext& context) {
  context.Set<InstallationTokenProvider>([](LocatorContext::AbstractContext& registry) {
    // A null storage makes the provider's constructor throw.
    return InstallationTokenFactory::Create(registry.Get<AbstractSecureStorage>());
  });
}

}  // namespace Quillfen::Identity
