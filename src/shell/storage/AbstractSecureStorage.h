#pragma once

#include <optional>
#include <string>

#include "framework/assets/Disposables.h"
#include "framework/logging/Logger.h"

namespace Quillfen::Storage::Secure {

/// Short texts by key, in the platform's private storage. It relies on that privacy and enciphers nothing.
/// An empty key, or a value over the limit, throws `ArgumentError`.
class AbstractSecureStorage : public Common::IDisposable {
 public:
  static constexpr std::size_t kMaxValueBytes = 1024;

  virtual void Initialize() = 0;
  void Dispose() override { DisposeInternal(); }

  void Set(const std::string& key, const std::string& value);
  std::optional<std::string> Get(const std::string& key) const;
  bool Contains(const std::string& key) const;
  void Remove(const std::string& key);

 protected:
  explicit AbstractSecureStorage(Logging::Logger logger) : Logger(std::move(logger)) {}

  Logging::Logger Logger;
  bool IsInitialized = false;

 private:
  virtual void DisposeInternal() {}
  virtual void SetInternal(const std::string& key, const std::string& value) = 0;
  virtual std::optional<std::string> GetInternal(const std::string& key) const = 0;
  virtual bool ContainsInternal(const std::string& key) const = 0;
  virtual void RemoveInternal(const std::string& key) = 0;

  void RequireKey(const std::string& key, std::string_view complaint) const;
};

}  // namespace Quillfen::Storage::Secure
