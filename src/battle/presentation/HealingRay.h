#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
}

namespace Feature::Gameplay {

/// The beam from a healer to its patient. It grows when it is shown, and draws back when it loses its target.
class HealingRay final : public Engine::Component {
 public:
  /// A spare ray waits inactive, as its template is made, until `Show` wakes it.
  static constexpr bool kWakesItself = true;

  void Init(Engine::Transform& from);
  void Show(Engine::Transform& target);
  void Hide() { _target = nullptr; }

  /// Also while it is drawing back.
  bool IsVisible() const { return _isVisible; }
  const Engine::Ref<Engine::Transform>& Target() const { return _target; }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnFrame() override;
  void Stretch();

  Engine::Ref<Engine::MeshRenderer> _renderer;
  /// The share of its length that it grows or loses in a second.
  float _appearSpeed = 0;

  Engine::PropertyBlock _propertyBlock;
  Engine::Ref<Engine::Transform> _from;
  Engine::Ref<Engine::Transform> _target;
  Engine::Vector2 _destination;
  float _fill = 0;
  bool _isVisible = false;
};

}  // namespace Feature::Gameplay
