/*
 * Checks the arguments of each operation, then hands the work to the platform's `Internal`
 * methods, so those get no empty key or oversized value from here. A refusal is logged and thrown
 * before the store is touched.
 */
#include "shell/storage/AbstractSecureStorage.h"

#include "engine/core/Errors.h"

namespace Quillfen::Storage::Secure {

void AbstractSecureStorage::Set(const std::string& key, const std::string& value) {
  if (key.empty()) {
    Logger.LogError("Invalid Set operation: Key is empty or value is null.");
    throw Engine::ArgumentError("Key must be non-empty and value must not be null");
  }
  // Counts bytes, not characters: 1024 bytes pass, but 400 characters of three UTF-8 bytes each
  // make 1200 and are refused.
  if (value.size() > kMaxValueBytes) {
    Logger.LogError("Set operation failed: Value for key {0} exceeds {1} bytes.", key, kMaxValueBytes);
    throw Engine::ArgumentError(Engine::Format("Value exceeds {0} bytes limit", kMaxValueBytes));
  }
  SetInternal(key, value);
  // Reached only if the platform's write did not throw. The log gets the key but not the value.
  Logger.LogInfo("Set operation completed for key: {0}", key);
}

std::optional<std::string> AbstractSecureStorage::Get(const std::string& key) const {
  RequireKey(key, "Invalid Get operation: Key is empty.");
  return GetInternal(key);
}

bool AbstractSecureStorage::Contains(const std::string& key) const {
  RequireKey(key, "Invalid Contains operation: Key is empty.");
  return ContainsInternal(key);
}

void AbstractSecureStorage::Remove(const std::string& key) {
  RequireKey(key, "Invalid Remove operation: Key is empty.");
  RemoveInternal(key);
  Logger.LogInfo("Remove operation completed for key: {0}", key);
}

void AbstractSecureStorage::RequireKey(const std::string& key, std::string_view complaint) const {
  if (!key.empty()) return;
  Logger.LogError(complaint);
  throw Engine::ArgumentError("Key must be non-empty");
}

}  // namespace Quillfen::Storage::Secure
