#pragma once

#include "battle/BattleFwd.h"
#include "engine/scene/SceneObject.h"

// Small widgets that sit on a fighter's template.

namespace Engine {
class Image;
}

namespace Feature::Gameplay {

class Weapon;

/// A ring that fills while the fighter's gun reloads.
class ReloadingView final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnFrame() override;

  Engine::Ref<Character> _character;
  Engine::Ref<Engine::SceneObject> _visuals;
  Engine::Ref<Engine::Image> _progress;
  Engine::Ref<Weapon> _weapon;
};

/// A ring that fills while the dead companion reboots.
class RebootingView final : public Engine::Component {
 public:
  void UpdateVisuals(bool visible, float progress);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnStart() override { _visuals->SetActive(false); }

  Engine::Ref<Engine::Image> _progress;
  Engine::Ref<Engine::SceneObject> _visuals;
};

/// Keeps its object at a fixed offset, in the world, from another.
class FollowTarget final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnLateFrame() override;

  Engine::Ref<Engine::Transform> _target;
  bool _copyRotation = true;
  Engine::Vector2 _positionOffset;
};

}  // namespace Feature::Gameplay
