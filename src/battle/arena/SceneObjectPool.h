#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Event.h"

namespace Feature::Gameplay::Utility {

/// Reuses the objects made from one template. They are its children, and go with it. The pool takes any template; its
/// user says what the items must carry (`RequireItems`), and the start holds the template to that.
class SceneObjectPool final : public Engine::Component {
 public:
  /// Active.
  Engine::Ref<Engine::SceneObject> GetItem();
  /// Throws `InvalidOperationError` for an object that has been returned already.
  void ReturnItem(Engine::SceneObject& item);

  /// For the `Describe` of a pool's user, after its field `name` that holds `pool`: refuses, on the check of the
  /// content, a pool whose items are not `Items`, such as `Engine::Template<C>` for a `C` on their root or
  /// `Engine::TemplateHolding<C>` for a `C` in them.
  template <typename Items>
  static void RequireItems(Engine::Fields& fields, std::string_view name, const Engine::Ref<SceneObjectPool>& pool) {
    if (pool) Engine::CheckTemplateKind<Items>(fields, ItemsField(name), pool->_template.GetAsset());
  }

  void Describe(Engine::Fields& fields) override;

  Engine::Event<Engine::SceneObject&> ItemCreated;

 private:
  static std::string ItemsField(std::string_view name);

  void OnCreate() override { _pool.reserve(_capacity); }

  Engine::Template<> _template;
  std::size_t _capacity = 0;
  /// Objects returned beyond this many are destroyed.
  std::size_t _maxSize = 0;

  std::vector<Engine::Ref<Engine::SceneObject>> _pool;
};

}  // namespace Feature::Gameplay::Utility
