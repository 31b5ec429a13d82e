/*
 * Declares the Android secure store and the factory that hands it out as its abstract base. The
 * factory only builds it, so `Initialize` must follow before anything is written.
 */
#pragma once

#include <memory>

#include "platform/SharedPreferences.h"
#include "shell/storage/AbstractSecureStorage.h"

namespace Quillfen::Storage::Secure {

/// The secure store over the device's private preferences.
class AndroidSecureStorage final : public AbstractSecureStorage {
 public:
  explicit AndroidSecureStorage(bool isLoggingEnabled);

  void Initialize() override;

 private:
  // Puts the store back out of reach: writes throw again, and reads return nothing.
  void DisposeInternal() override { _sharedPreferences.reset(); }
  void SetInternal(const std::string& key, const std::string& value) override;
  std::optional<std::string> GetInternal(const std::string& key) const override;
  bool ContainsInternal(const std::string& key) const override { return Preferences().Contains(key); }
  void RemoveInternal(const std::string& key) override;

  Platform::SharedPreferences& Preferences() const;

  // Null before `Initialize` and after `Dispose`. The operations test this pointer, not
  // `IsInitialized`.
  std::unique_ptr<Platform::SharedPreferences> _sharedPreferences;
};

namespace SecureStorageFactory {
inline std::shared_ptr<AbstractSecureStorage> Create(bool isLoggingEnabled) {
  return std::make_shared<AndroidSecureStorage>(isLoggingEnabled);
}
}  // namespace SecureStorageFactory

}  // namespace Quillfen::Storage::Secure
