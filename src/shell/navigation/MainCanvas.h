#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Feature::UI {

/// The interface's canvas for the whole run. Screens find it through `MonoTracker`.
class MainCanvas final : public Engine::Component {
 public:
  Engine::Ref<Engine::Camera> UICamera() const { return _uiCamera; }
  Engine::Ref<Engine::Transform> BackgroundParent() const { return _backgroundParent; }
  /// The parent of every screen.
  Engine::Ref<Engine::Transform> MainParent() const { return _mainParent; }
  Engine::Ref<Engine::Transform> LoadingParent() const { return _loadingParent; }

 private:
  void Describe(Engine::Fields& fields) override;

  Engine::Ref<Engine::Camera> _uiCamera;
  Engine::Ref<Engine::Transform> _backgroundParent;
  Engine::Ref<Engine::Transform> _mainParent;
  Engine::Ref<Engine::Transform> _loadingParent;
};

/// Marks what is shown until the main canvas stands.
class SplashScreen final : public Engine::Component {};

}  // namespace Feature::UI
