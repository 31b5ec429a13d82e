#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetKey.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Layer.h"

namespace Engine {

/// The laws of the physical world.
struct PhysicsSettings final : Asset {
  static constexpr AssetKey<PhysicsSettings> kKey{"PhysicsSettings"};

  /// The colliders of `layer` and those of `meets` collide with, or trigger, each other.
  struct Meeting {
    void Describe(Fields& fields);

    Layer layer;
    LayerMask meets;
  };

  void Describe(Fields& fields) override;

  Vector2 gravity{0, -20};
  int velocityIterations = 8;
  int positionIterations = 3;
  /// Without any, every layer meets every other.
  std::vector<Meeting> meetings;
};

}  // namespace Engine
