#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Button.h"

namespace Feature::InventoryScreen::UI {

/// Opens a fusing popup. Hidden until fusing is unlocked, and shining while there is something to fuse.
class FuseButton final : public Engine::Component {
 public:
  Engine::Event<> OnFuseButtonClicked;

  void SetUnlocked(bool isUnlocked);
  void SetCanFuse(bool canFuse);
  void UpdateVisualState();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;

  Engine::Ref<Engine::Button> _fuseButton;
  Engine::Ref<Engine::SceneObject> _fuseButtonItemScreen;
  Engine::Ref<Engine::SceneObject> _fuseButtonRays;
  Engine::Ref<Engine::SceneObject> _canFuseBadge;
  Engine::Ref<Engine::ClipPlayer> _fuseAnimation;
  bool _isUnlocked = false;
  bool _canFuse = false;
};

}  // namespace Feature::InventoryScreen::UI
