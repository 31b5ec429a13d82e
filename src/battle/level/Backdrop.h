#pragma once

#include "battle/BattleFwd.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

class Level;

/// Keeps the background over the whole view, and lets it slide a little as the camera crosses the level, so that it
/// seems far away.
class Backdrop final : public Engine::Component {
 public:
  /// Fits the picture to the view, and orders it at the size that it covers the view at, whatever the camera's zoom.
  void PreparePicture();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnLateFrame() override;

  Engine::Ref<Level> _level;
  Engine::Ref<Engine::SpriteRenderer> _picture;
  /// The picture's size over the view's. What sticks out is the room to slide, and to shake.
  float _oversize = 1.2f;
};

}  // namespace Feature::Gameplay
