#pragma once

#include <cstddef>

namespace Engine {

/// The unit in which the processor fetches memory. Types that passes over thousands of objects read are laid out by it.
inline constexpr std::size_t kCacheLineBytes = 64;

/// Asks for the cache lines of `size` bytes from `memory`, so that a pass that comes to them later need not wait. It
/// only reads; a null `memory` asks for nothing.
inline void Prefetch(const void* memory, std::size_t size) {
  const auto* bytes = static_cast<const char*>(memory);
  if (!bytes || size == 0) return;
  for (std::size_t offset = 0; offset < size; offset += kCacheLineBytes) __builtin_prefetch(bytes + offset);
  __builtin_prefetch(bytes + size - 1);  // The last line, when the block does not start on one.
}

}  // namespace Engine
