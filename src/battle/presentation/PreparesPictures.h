#pragma once

namespace Engine {
struct Matrix;
}

namespace Feature::Gameplay {

/// A part of the battle that grows or restyles its pictures in code, where no tween or clip shows it, and so orders
/// them itself while the battle loads. It may change its own objects to rehearse them, and puts them back.
class IPreparesPictures {
 public:
  virtual ~IPreparesPictures() = default;
  /// `worldToScreen` is the camera's view, and `magnification` how much larger the camera's zoom shows the world.
  virtual void PreparePictures(const Engine::Matrix& worldToScreen, float magnification) = 0;
};

}  // namespace Feature::Gameplay
