/*
 * Keeps one flat list of collider bounds a layer, and measures a whole list again only when a
 * query reaches it after its layer was marked as moved.
 */
#include "engine/physics/ColliderIndex.h"

#include "engine/physics/Collider2D.h"

namespace Engine {

void ColliderIndex::Add(Collider2D& collider, Layer layer) {
  _entries[layer.index].push_back({collider.SimulatedBounds(), &collider});
}

void ColliderIndex::Remove(const Collider2D& collider, Layer layer) {
  std::erase_if(_entries[layer.index], [&](const Entry& entry) { return entry.collider == &collider; });
}

const std::vector<ColliderIndex::Entry>& ColliderIndex::Measured(Layer layer) {
  std::vector<Entry>& entries = _entries[layer.index];
  if (_moved.Contains(layer)) {
    // Clears this layer alone; the other marked layers wait for their own query.
    _moved.bits &= ~LayerMask::Of(layer).bits;
    for (Entry& entry : entries) entry.bounds = entry.collider->SimulatedBounds();
  }
  return entries;
}

}  // namespace Engine
