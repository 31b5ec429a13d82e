/*
 * Replaces the global allocation operators with versions over malloc and free that count requests
 * per thread, so that subtracting two readings tells how much a stretch of code allocated.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::int64_t allocationCount = 0;
}

std::int64_t Testing::AllocationCount() { return allocationCount; }

void* operator new(std::size_t size) {
  ++allocationCount;
  // malloc may answer a request for zero bytes with null, which would look like a failure here.
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

// Types laid out by cache line come through here.
void* operator new(std::size_t size, std::align_val_t alignment) {
  ++allocationCount;
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc is given a multiple of the alignment: with 64, a size of 100 becomes 128, and 0
  // becomes 64.
  if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align + (size == 0 ? align : 0))) {
    return memory;
  }
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
