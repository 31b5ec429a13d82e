/*
 * Reuses scene objects: GetItem hands out an active one, made from the template if none is
 * waiting, and ReturnItem switches it off and stores it.
 */
#include "battle/arena/SceneObjectPool.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"

namespace Feature::Gameplay::Utility {

using namespace Engine;

void SceneObjectPool::Describe(Fields& fields) {
  fields("_template", _template).Required();
  fields("_capacity", _capacity);
  fields("_maxSize", _maxSize);
}

std::string SceneObjectPool::ItemsField(std::string_view name) { return Format("{0}._template", name); }

Ref<SceneObject> SceneObjectPool::GetItem() {
  Ref<SceneObject> item;
  if (_pool.empty()) {
    item = Instantiate(_template, *this);
    // Raised for new objects only, before they are activated here, so listeners can set them up
    // once.
    ItemCreated.Raise(*item);
  } else {
    item = _pool.back();
    _pool.pop_back();
  }
  item->SetActive(true);
  return item;
}

void SceneObjectPool::ReturnItem(SceneObject& item) {
  // Stored twice, one object would be handed to two users.
  if (std::ranges::count(_pool, Ref(&item)) > 0) throw InvalidOperationError("The object is in the pool already.");
  item.SetActive(false);
  // Objects beyond the maximum are destroyed; the limit does not hold back GetItem.
  if (_pool.size() < _maxSize) {
    _pool.emplace_back(item);
  } else {
    Destroy(item);
  }
}

}  // namespace Feature::Gameplay::Utility
