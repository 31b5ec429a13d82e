#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Event.h"

namespace Feature::Gameplay::Utility {

/// Reuses the objects made from one template. They are its children, and go with it. Content names a pool by what its
/// items carry (`PoolOf`), so that the start refuses a template that lacks what the pool's user takes from them.
class SceneObjectPool : public Engine::Component {
 public:
  /// Active.
  Engine::Ref<Engine::SceneObject> GetItem();
  /// Throws `InvalidOperationError` for an object that has been returned already.
  void ReturnItem(Engine::SceneObject& item);
  virtual const std::shared_ptr<Engine::ObjectTemplate>& ItemTemplate() const = 0;

  void Describe(Engine::Fields& fields) override;

  Engine::Event<Engine::SceneObject&> ItemCreated;

 private:
  void OnCreate() override { _pool.reserve(_capacity); }

  std::size_t _capacity = 0;
  /// Objects returned beyond this many are destroyed.
  std::size_t _maxSize = 0;

  std::vector<Engine::Ref<Engine::SceneObject>> _pool;
};

/// A pool whose template is read as an `ItemTemplateField`: `Engine::Template<C>` for items with a `C` on their root,
/// `Engine::TemplateHolding<C>` for items with a `C` on their root or below it.
template <typename ItemTemplateField>
class PoolOf : public SceneObjectPool {
 public:
  const std::shared_ptr<Engine::ObjectTemplate>& ItemTemplate() const final { return _template.GetAsset(); }

  void Describe(Engine::Fields& fields) override {
    fields("_template", _template).Required();
    SceneObjectPool::Describe(fields);
  }

 private:
  ItemTemplateField _template;
};

}  // namespace Feature::Gameplay::Utility
