/*
 * Keeps the texts in a `SharedPreferences` store that `Initialize` opens. Writing, removing and
 * looking for a key go through `Preferences()`, which throws while there is no store.
 */
#include "shell/storage/AndroidSecureStorage.h"

#include "engine/core/Errors.h"

namespace Quillfen::Storage::Secure {

AndroidSecureStorage::AndroidSecureStorage(bool isLoggingEnabled)
    : AbstractSecureStorage(Logging::Logger::GetLogger<AndroidSecureStorage>(isLoggingEnabled)) {}

void AndroidSecureStorage::Initialize() {
  Logger.LogInfo("Initializing Android SecureStorage...");
  try {
    // The pointer is assigned only once the new store is built. If that throws, the pointer and
    // `IsInitialized` stay as they were, and the caller gets the error after it is logged.
    _sharedPreferences = std::make_unique<Platform::SharedPreferences>("SecureStorage");
  } catch (const std::exception& error) {
    Logger.LogFatal("Exception during Android SecureStorage initialization: {0}", error.what());
    throw;
  }
  Logger.LogInfo("Android SecureStorage initialized successfully.");
  IsInitialized = true;
}

void AndroidSecureStorage::SetInternal(const std::string& key, const std::string& value) {
  Preferences().PutString(key, value);
  Preferences().Apply();
}

std::optional<std::string> AndroidSecureStorage::GetInternal(const std::string& key) const {
  // Unlike the other operations, a read without a store returns nothing instead of throwing.
  return _sharedPreferences ? _sharedPreferences->GetString(key) : std::nullopt;
}

void AndroidSecureStorage::RemoveInternal(const std::string& key) {
  Preferences().Remove(key);
  Preferences().Apply();
}

Platform::SharedPreferences& AndroidSecureStorage::Preferences() const {
  if (!_sharedPreferences) throw Engine::InvalidOperationError("The secure store has not been initialised.");
  return *_sharedPreferences;
}

}  // namespace Quillfen::Storage::Secure
