#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
namespace Detail {
struct CancellationState {
  bool isCancelled = false;
  std::vector<std::function<void()>> callbacks;
};
}  // namespace Detail

/// Tells an operation that its result is no longer wanted. The default token is never cancelled. Main thread only.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool IsCancellationRequested() const { return _state && _state->isCancelled; }
  void ThrowIfCancellationRequested() const;
  /// Calls back when the token is cancelled; at once if it already is.
  void Register(std::function<void()> callback) const;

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
