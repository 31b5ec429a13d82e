#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Matrix.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class DrawList;
class Material;

/// From the back to the front.
enum class SortingLayer { Background, Level, Default, Fighters, Effects, Foreground, UI, Debug };

/// Something with a place in the order of drawing: by sorting layer, then by order, then the older behind the newer.
class Sorted : public Component {
 public:
  SortingLayer GetSortingLayer() const { return _sortingLayer; }
  void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  /// Lower keys are drawn first; no two are equal.
  std::uint64_t SortKey() const;

  void Describe(Fields& fields) override;

 private:
  static inline std::uint64_t _count = 0;

  SortingLayer _sortingLayer = SortingLayer::Default;
  int _sortingOrder = 0;
  std::uint64_t _serial = _count++;
};

/// Has everything on and below its object drawn together, at the group's own place in the order. Two fighters that
/// pass each other then do not mix their limbs.
class SortingGroup final : public Sorted {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Draws something while it is enabled. A class that overrides `OnEnable` or `OnDisable` must call these too.
class Renderer : public Sorted {
 public:
  /// Must not create, enable or disable anything.
  virtual void Draw(DrawList& list) = 0;
  /// The upright box, in the world, around what it draws.
  virtual Rect Bounds() const = 0;
  /// An overlay is drawn once, over what the cameras show, in screen pixels.
  virtual bool IsOverlay() const { return false; }
  /// By default, if the camera's culling mask has the object's layer.
  virtual bool IsSeenBy(const Camera& camera) const;

  /// Leaves it out of the cameras' views, for whoever calls `Draw` in their place.
  void SetDrawnElsewhere(bool isDrawnElsewhere) { _isDrawnElsewhere = isDrawnElsewhere; }

  const std::shared_ptr<Material>& GetMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// The upright box in the world around an area of the object's own space.
  Rect WorldBoundsOf(const Rect& area) const;

 private:
  friend class Graphics;

  std::shared_ptr<Material> _material;
  std::size_t _indexInGraphics = 0;
  bool _isDrawnElsewhere = false;
};

}  // namespace Engine
