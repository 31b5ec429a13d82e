#pragma once

#include "battle/arena/DestructibleBox.h"
#include "battle/arena/ExplosionService.h"
#include "battle/presentation/PreparesPictures.h"

namespace Engine {
class Image;
}

namespace Feature::Gameplay {

/// Shows how far a blast will reach, and a disc that fills that circle as the fuse burns.
class ExplosionProgressBar final : public Engine::Component {
 public:
  /// In world units.
  void SetRadius(float value);
  void UpdateProgress(float value);
  /// Orders the circles' pictures, the one that fills up at every size on its way.
  void PreparePictures(const Engine::Matrix& worldToScreen, float magnification) const;

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<Engine::Image> _staticCircle;
  Engine::Ref<Engine::Image> _dynamicCircle;
};

/// A box that, once broken, burns a fuse and then blows up friend and foe.
class ExplosiveBarrel final : public DestructibleBox, public IPreparesPictures {
 public:
  /// The fuse's, at the size of the blast.
  void PreparePictures(const Engine::Matrix& worldToScreen, float magnification) override;

  void Describe(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnBoxDestroyed() override;

  float _explosionDelay = 0;
  Engine::Ref<ExplosionProgressBar> _progress;
  Engine::Ref<Engine::Transform> _canvas;
  ExplosionParameters _explosionParameters;

  bool _activated = false;
  float _timer = 0;
};

}  // namespace Feature::Gameplay
