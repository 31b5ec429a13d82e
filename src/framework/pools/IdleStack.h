#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <utility>

namespace Quillfen::Tools::Pools {

/// A bounded last-in first-out stack that any thread may use without a lock.
template <typename T, std::uint32_t Capacity>
class IdleStack {
 public:
  IdleStack() {
    for (std::uint32_t node = 0; node < Capacity; ++node) Link(_vacant, node);
  }

  /// Answers false, and leaves the item alone, when the stack is full.
  bool TryPush(T& item) {
    const std::uint32_t node = Unlink(_vacant);
    if (node == kNone) return false;
    _nodes[node].item = std::move(item);
    Link(_filled, node);
    return true;
  }

  std::optional<T> TryPop() {
    const std::uint32_t node = Unlink(_filled);
    if (node == kNone) return std::nullopt;
    std::optional<T> item = std::move(_nodes[node].item);
    Link(_vacant, node);
    return item;
  }

 private:
  static constexpr std::uint32_t kNone = Capacity;

  /// The count of changes tells a head apart from the same node come back to the top.
  struct alignas(std::uint64_t) Head {
    std::uint32_t node = kNone;
    std::uint32_t changes = 0;
  };
  static_assert(std::atomic<std::uint64_t>::is_always_lock_free);

  struct Node {
    T item;
    std::atomic<std::uint32_t> next = kNone;
  };

  void Link(std::atomic<Head>& list, std::uint32_t node) {
    Head head = list.load();
    do {
      _nodes[node].next = head.node;
    } while (!list.compare_exchange_weak(head, {node, head.changes + 1}));
  }

  std::uint32_t Unlink(std::atomic<Head>& list) {
    Head head = list.load();
    while (head.node != kNone && !list.compare_exchange_weak(head, {_nodes[head.node].next, head.changes + 1})) {
    }
    return head.node;
  }

  std::array<Node, Capacity> _nodes;
  std::atomic<Head> _filled{Head()};
  std::atomic<Head> _vacant{Head()};
};

}  // namespace Quillfen::Tools::Pools
