/*
 * Wraps any copyable callable behind one pointer to a static table of four functions: call, copy,
 * move and destroy. The constructor either builds the callable in the byte buffer or leaves a heap
 * pointer there, then sets the table pointer. From then on each operation goes through that table,
 * which is made for the exact type and so knows which of the two layouts the bytes have. A null
 * table pointer means empty, and then the buffer holds nothing to read or destroy.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

template <typename Signature, std::size_t Capacity = 64>
class InlineFunction;

/// A copyable callable like `std::function`, which keeps one of up to `Capacity` bytes inside itself instead of on the
/// heap, so that what is made and dropped every frame costs no allocation. A larger one goes to the heap.
template <typename R, typename... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
 public:
  InlineFunction() = default;
  InlineFunction(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)

  // Without the first condition this template would be a better match than the copy constructor
  // for a non-const `InlineFunction`, and would try to wrap it in itself.
  template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, InlineFunction> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
  InlineFunction(F&& callable) {  // NOLINT(google-explicit-constructor)
    using Callable = std::decay_t<F>;
    // A null function or member pointer gives an empty object. Classes are not asked through their
    // conversion to bool, which may mean something other than emptiness.
    if constexpr (std::is_constructible_v<bool, const Callable&> && !std::is_class_v<Callable>) {
      if (!callable) return;
    } else if constexpr (requires { static_cast<bool>(callable == nullptr); }) {
      // An empty `std::function` comes in as empty here, rather than as a callable that throws
      // when called.
      if (callable == nullptr) return;
    }
    if constexpr (kIsInline<Callable>) {
      ::new (static_cast<void*>(_storage)) Callable(std::forward<F>(callable));
    } else {
      *reinterpret_cast<Callable**>(_storage) = new Callable(std::forward<F>(callable));
    }
    _operations = &kOperations<Callable>;
  }

  InlineFunction(const InlineFunction& other) : _operations(other._operations) {
    if (_operations) _operations->copy(other._storage, _storage);
  }
  // Taking the table pointer leaves `other` empty, so its destructor does not touch what `move`
  // has already destroyed or handed over.
  InlineFunction(InlineFunction&& other) noexcept : _operations(std::exchange(other._operations, nullptr)) {
    if (_operations) _operations->move(other._storage, _storage);
  }
  InlineFunction& operator=(const InlineFunction& other) {
    // The copy is complete before this object changes, so one that throws leaves the old callable
    // in place.
    if (this != &other) *this = InlineFunction(other);
    return *this;
  }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this == &other) return *this;
    // The old callable must go before the new one is built over its bytes.
    Reset();
    _operations = std::exchange(other._operations, nullptr);
    if (_operations) _operations->move(other._storage, _storage);
    return *this;
  }
  ~InlineFunction() { Reset(); }

  explicit operator bool() const { return _operations != nullptr; }

  // Const as in `std::function`, yet the callable is reached as non-const, so a call may change
  // the state it keeps.
  R operator()(Args... arguments) const {
    if (!_operations) throw std::bad_function_call();
    return _operations->call(const_cast<std::byte*>(_storage), std::forward<Args>(arguments)...);
  }

 private:
  struct Operations {
    R (*call)(std::byte* storage, Args&&... arguments);
    // `to` is raw storage, here and in `move`: whatever it held must be destroyed first.
    void (*copy)(const std::byte* from, std::byte* to);
    /// Leaves `from` destroyed.
    void (*move)(std::byte* from, std::byte* to) noexcept;
    void (*destroy)(std::byte* storage) noexcept;
  };

  // `move` is noexcept, so a callable whose own move may throw goes to the heap, where only the
  // pointer changes hands. With 8-byte pointers and the default capacity, a lambda that captures
  // eight pointers fits and a ninth sends it to the heap.
  template <typename F>
  static constexpr bool kIsInline =
      sizeof(F) <= Capacity && alignof(F) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<F>;

  template <typename F>
  static F& Get(std::byte* storage) {
    if constexpr (kIsInline<F>) {
      return *std::launder(reinterpret_cast<F*>(storage));
    } else {
      return **reinterpret_cast<F**>(storage);
    }
  }

  template <typename F>
  static constexpr Operations kOperations{[](std::byte* storage, Args&&... arguments) -> R {
                                            return std::invoke(Get<F>(storage), std::forward<Args>(arguments)...);
                                          },
                                          [](const std::byte* from, std::byte* to) {
                                            const F& callable = Get<F>(const_cast<std::byte*>(from));
                                            if constexpr (kIsInline<F>) {
                                              ::new (static_cast<void*>(to)) F(callable);
                                            } else {
                                              *reinterpret_cast<F**>(to) = new F(callable);
                                            }
                                          },
                                          [](std::byte* from, std::byte* to) noexcept {
                                            if constexpr (kIsInline<F>) {
                                              F& callable = Get<F>(from);
                                              ::new (static_cast<void*>(to)) F(std::move(callable));
                                              // A moved-from callable still has to be destroyed.
                                              callable.~F();  // NOLINT(bugprone-use-after-move)
                                            } else {
                                              *reinterpret_cast<F**>(to) = *reinterpret_cast<F**>(from);
                                            }
                                          },
                                          [](std::byte* storage) noexcept {
                                            if constexpr (kIsInline<F>) {
                                              Get<F>(storage).~F();
                                            } else {
                                              delete *reinterpret_cast<F**>(storage);
                                            }
                                          }};

  // The pointer is cleared before the callable is destroyed, so a second call does nothing.
  void Reset() {
    if (const Operations* operations = std::exchange(_operations, nullptr)) operations->destroy(_storage);
  }

  // Has room for a pointer even when `Capacity` is smaller, since a callable on the heap keeps its
  // pointer here.
  alignas(std::max_align_t) std::byte _storage[Capacity < sizeof(void*) ? sizeof(void*) : Capacity];
  const Operations* _operations = nullptr;
};

}  // namespace Engine
