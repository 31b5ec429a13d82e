#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Feature::Gameplay {

/// Flashes the edges of the screen when the player is hurt.
class RedVignetteDamageEffect final : public Engine::Component {
 public:
  /// Each further hit keeps it up a little longer.
  void Show();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnFrame() override;
  void FadeTo(float alpha);

  float _effectDuration = 0;
  /// Inactive in the template, with the alpha that it has at its strongest.
  Engine::Ref<Engine::Image> _image;

  float _opacity = 0;
  float _timer = 0;
  bool _visible = false;
};

}  // namespace Feature::Gameplay
