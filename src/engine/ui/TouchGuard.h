#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {

/// Keeps fingers from its object and all below it: for a moment after the object has come, so that the second tap of
/// a double tap does not press what has just taken the first one's place, and for good once it is going. A finger that
/// comes down on a guarded object stops there and is answered by nothing, even when it is lifted after the guard has
/// opened; one that was already holding something below it lets go without a click.
class TouchGuard final : public Component {
 public:
  /// For `seconds` of real time, counted from the first frame that shows the object.
  static void Hold(SceneObject& object, float seconds);
  /// From now on, whatever it held before: the object is going.
  static void Shut(SceneObject& object);
  /// Whether a finger on the object would be answered: no guard on it or above it is holding.
  static bool Admits(const SceneObject& object);

  bool IsHolding() const;

 private:
  void OnLateFrame() override;

  float _seconds = 0;
  std::int64_t _heldInFrame = 0;
  std::optional<double> _opensAt;
  bool _isShut = false;
};

}  // namespace Engine
