#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {
namespace Detail {
struct CancellationState {
  CancellationState() = default;
  CancellationState(const CancellationState&) = delete;
  CancellationState& operator=(const CancellationState&) = delete;
  /// Takes its callback back from the parent, which may live far longer.
  ~CancellationState();

  bool isCancelled = false;
  std::uint64_t lastRegistration = 0;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
  std::weak_ptr<CancellationState> parent;
  std::uint64_t parentRegistration = 0;
};
}  // namespace Detail

/// Tells an operation that its result is no longer wanted. The default token is never cancelled. Main thread only.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool IsCancellationRequested() const { return _state && _state->isCancelled; }
  void ThrowIfCancellationRequested() const;
  /// Calls back when the token is cancelled; at once if it already is. The answer takes the callback back through
  /// `Unregister`; it is 0 when there is nothing to take back.
  std::uint64_t Register(std::function<void()> callback) const;
  /// For a wait that has ended, so that a token that lives long does not gather its callbacks.
  void Unregister(std::uint64_t registration) const;

 private:
  friend class CancellationSource;

  std::shared_ptr<Detail::CancellationState> _state;
};

/// Hands out a token and cancels it. Copies share the one token; destroying a source does not cancel.
class CancellationSource {
 public:
  CancellationSource();
  /// A source that is also cancelled when `parent` is.
  explicit CancellationSource(const CancellationToken& parent);

  const CancellationToken& Token() const { return _token; }
  bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }
  void Cancel() const;

 private:
  CancellationToken _token;
};

}  // namespace Engine
