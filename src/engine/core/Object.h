#pragma once

#include <cstdint>

namespace Engine {

/// Says whether one particular object is still there: a slot, and the generation of the slot that the object held.
class Lifetime {
 public:
  /// The lifetime of nothing: never alive.
  constexpr Lifetime() = default;

  bool IsAlive() const { return _index != 0 && _generations[_index] == _generation; }
  /// Whether this was ever the lifetime of an object.
  constexpr bool IsSet() const { return _index != 0; }
  /// True once the object has ended; never true for the lifetime of nothing.
  bool HasEnded() const { return _index != 0 && _generations[_index] != _generation; }
  /// Small, and different for every living object.
  constexpr std::uint32_t Index() const { return _index; }

  friend constexpr auto operator<=>(Lifetime, Lifetime) = default;

 private:
  friend class Object;

  static Lifetime Begin();
  void End() const;

  static inline std::uint32_t* _generations = nullptr;

  std::uint32_t _index = 0;
  std::uint32_t _generation = 0;
};

/// The base of everything that can be held by a `Ref`, own event handlers or have member coroutines: scene objects and
/// components, but also services and screen states. Objects are made and ended on the main thread only.
class Object {
 public:
  virtual ~Object() { Expire(); }

  Lifetime GetLifetime() const { return _lifetime; }

 protected:
  Object() : _lifetime(Lifetime::Begin()) {}
  /// A copy is another object, with a life of its own.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }

  /// Ends the object ahead of its destructor: references go dead, handlers are dropped and coroutines never resume.
  void Expire() { _lifetime.End(); }

 private:
  Lifetime _lifetime;
};

}  // namespace Engine
