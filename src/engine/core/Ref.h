#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Engine {
namespace Detail {
[[noreturn]] void ThrowDeadRef(std::string_view typeName, bool wasSet);
}

/// Refers to an object without owning it. It is false once the object has ended, and using it then throws.
/// `T` is an `Object`, or an interface that an `Object` implements; it may be incomplete where the `Ref` is only held.
template <typename T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}

  template <typename U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : _object(object), _lifetime(object ? LifetimeOf(*object) : Lifetime()) {}

  template <typename U>
    requires std::convertible_to<U*, T*>
  Ref(U& object) : Ref(&object) {}

  template <typename U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : _object(other.Get()), _lifetime(other.GetLifetime()) {}

  /// The object, or null. Do not keep the pointer beyond the present call.
  T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
  explicit operator bool() const { return _lifetime.IsAlive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!_lifetime.IsAlive()) [[unlikely]] {
      Detail::ThrowDeadRef(TypeName<T>(), _lifetime.IsSet());
    }
    return _object;
  }

  /// The same object as a `U`; empty when it is not one.
  template <typename U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  Lifetime GetLifetime() const { return _lifetime; }

  /// References to ended objects equal each other and null.
  template <typename U>
  bool operator==(const Ref<U>& other) const {
    return *this ? _lifetime == other.GetLifetime() : !other;
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <typename U>
  static Lifetime LifetimeOf(U& object) {
    if constexpr (std::derived_from<U, Object>) {
      return object.GetLifetime();
    } else {
      return dynamic_cast<const Object&>(object).GetLifetime();
    }
  }

  T* _object = nullptr;
  Lifetime _lifetime;
};

template <typename T>
Ref(T*) -> Ref<T>;

}  // namespace Engine
