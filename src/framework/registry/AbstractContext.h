#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "framework/tracking/TypeIds.h"

namespace Quillfen::LocatorContext {

/// The registry as the services see it. Services outlive the scene and every task, so whoever fetches one may keep a
/// plain reference to it.
class AbstractContext : public Engine::Object {
 public:
  /// The service registered under exactly this type, or null.
  template <typename T>
  T* Get() {
    return static_cast<T*>(GetById(ContextData::Id<T>()));
  }

  /// For a service that the caller cannot do without: throws when there is none.
  template <typename T>
  T& Require() {
    T* service = Get<T>();
    if (!service) ThrowMissing(Engine::TypeName<T>());
    return *service;
  }

 protected:
  using ContextData = Common::TypeIds<AbstractContext>;

 private:
  [[noreturn]] static void ThrowMissing(std::string_view typeName);
  virtual void* GetById(std::uint16_t id) = 0;
};

}  // namespace Quillfen::LocatorContext
