#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

/// Calls its handlers in the order they subscribed. Each handler names an owner and goes with it. Handlers may
/// subscribe, unsubscribe and destroy anything, the event included; one added during a raise first hears the next.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  void Subscribe(const Object* owner, Handler handler) {
    if (!_state) _state = std::make_shared<State>();
    _state->Prune();
    _state->entries.push_back(std::make_unique<Entry>(Entry{owner->GetLifetime(), std::move(handler)}));
  }

  template <std::derived_from<Object> Owner, typename Method>
    requires std::is_member_function_pointer_v<Method>
  void Subscribe(Owner* owner, Method method) {
    Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// Removes every handler of that owner.
  void Unsubscribe(const Object* owner) {
    if (!_state) return;
    for (const auto& entry : _state->entries) {
      if (entry->owner == owner->GetLifetime()) entry->owner = {};
    }
  }

  void Clear() {
    if (!_state) return;
    for (const auto& entry : _state->entries) entry->owner = {};
  }

  /// An error out of a handler ends the raise and reaches the caller.
  void Raise(Args... args) const {
    if (!_state) return;
    const Raising raising(_state);
    const auto& entries = raising.state->entries;
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
      if (entries[i]->owner.IsAlive()) entries[i]->handler(args...);
    }
  }

 private:
  struct Entry {
    Lifetime owner;
    Handler handler;
  };

  struct State {
    void Prune() {
      if (raises == 0) std::erase_if(entries, [](const auto& entry) { return !entry->owner.IsAlive(); });
    }

    std::vector<std::unique_ptr<Entry>> entries;  // Boxed, so that a running handler never moves.
    int raises = 0;
  };

  struct Raising {
    explicit Raising(std::shared_ptr<State> raised) : state(std::move(raised)) { ++state->raises; }
    ~Raising() { --state->raises; }

    std::shared_ptr<State> state;
  };

  std::shared_ptr<State> _state;
};

}  // namespace Engine
