#include "engine/core/Object.h"

#include <vector>

namespace Engine {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations{0};  // Slot 0 stands for no object.
  std::vector<std::uint32_t> free;
};

Slots& GetSlots() {
  // Never freed: objects with static storage may end after any other static.
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

Lifetime Lifetime::Begin() {
  Slots& slots = GetSlots();
  Lifetime lifetime;
  if (slots.free.empty()) {
    lifetime._index = static_cast<std::uint32_t>(slots.generations.size());
    slots.generations.push_back(0);
    slots.free.reserve(slots.generations.capacity());  // So that ending an object never allocates.
    _generations = slots.generations.data();
  } else {
    lifetime._index = slots.free.back();
    slots.free.pop_back();
  }
  lifetime._generation = _generations[lifetime._index];
  return lifetime;
}

void Lifetime::End() const {
  if (!IsAlive()) return;
  ++_generations[_index];
  GetSlots().free.push_back(_index);
}

}  // namespace Engine
