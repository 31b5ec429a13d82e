#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Event.h"

namespace Feature::Gameplay::Utility {

/// Reuses the objects made from one template. They are its children, and go with it.
class SceneObjectPool final : public Engine::Component {
 public:
  /// Active.
  Engine::Ref<Engine::SceneObject> GetItem();
  /// Throws `InvalidOperationError` for an object that has been returned already.
  void ReturnItem(Engine::SceneObject& item);
  const Engine::Template<>& ItemTemplate() const { return _template; }

  void Describe(Engine::Fields& fields) override;

  Engine::Event<Engine::SceneObject&> ItemCreated;

 private:
  void OnCreate() override { _pool.reserve(_capacity); }

  Engine::Template<> _template;
  std::size_t _capacity = 0;
  /// Objects returned beyond this many are destroyed.
  std::size_t _maxSize = 0;

  std::vector<Engine::Ref<Engine::SceneObject>> _pool;
};

}  // namespace Feature::Gameplay::Utility
