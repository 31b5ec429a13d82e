#pragma once

#include <array>
#include <bit>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/scene/Layer.h"

namespace Engine {

class Collider2D;

/// The colliders' bounds in one flat list a layer. Queries ask for the few walls or the fighters' trunks, so this beats
/// Box2D's one tree, which is crowded with limbs; and a layer that nobody asks about is never measured.
class ColliderIndex {
 public:
  void Add(Collider2D& collider, Layer layer);
  void Remove(const Collider2D& collider, Layer layer);
  void MarkMoved(LayerMask layers) { _moved = _moved | layers; }

  /// Shows the visitor each collider whose bounds touch the area, with those bounds, layer by layer and in the order
  /// in which they were added. It must not change the world.
  void Visit(const Rect& area, LayerMask layers, auto visitor) {
    for (auto bits = layers.bits; bits != 0; bits &= bits - 1) {
      for (const Entry& entry : Measured({static_cast<std::uint8_t>(std::countr_zero(bits))})) {
        if (Touch(entry.bounds, area)) visitor(*entry.collider, entry.bounds);
      }
    }
  }

  /// The test by which `Visit` picks bounds, edges included.
  static bool Touch(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
  }

 private:
  struct Entry {
    Rect bounds;
    Collider2D* collider;
  };

  const std::vector<Entry>& Measured(Layer layer);

  std::array<std::vector<Entry>, Layer::kMaxCount> _entries;
  LayerMask _moved;
};

}  // namespace Engine
