/*
 * Clones a tree in two passes. The first makes the objects and components and notes each original
 * beside its copy; the second copies the described fields and turns references within the tree to
 * the copies. The notes are sorted between the passes, because the lookup by original is a binary
 * search.
 */
#include "engine/assets/TreeCloner.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"

namespace Engine {
namespace {

struct FieldList final : Fields {
  void Visit(const Field& field) override { fields.push_back(field); }

  std::vector<Field> fields;
};

}  // namespace

std::unique_ptr<SceneObject> TreeCloner::Clone(const SceneObject& tree) {
  auto copy = CloneStructure(tree);
  std::ranges::sort(_copies);
  for (const auto& [original, component] : _components) CopyFields(*original, *component);
  return copy;
}

Object* TreeCloner::CopyOf(Lifetime original) const {
  const auto found = std::ranges::lower_bound(_copies, original, {}, &std::pair<Lifetime, Object*>::first);
  return found != _copies.end() && found->first == original ? found->second : nullptr;
}

std::unique_ptr<SceneObject> TreeCloner::CloneStructure(const SceneObject& original) {
  auto copy = std::make_unique<SceneObject>(original._name, original.GetTransform().GetType());
  copy->_layer = original._layer;
  copy->_isActiveSelf = original._isActiveSelf;
  _copies.emplace_back(original.GetLifetime(), copy.get());

  for (const auto& source : original._components) {
    // The first component is the transform, which the new object already has; the others are
    // attached in the original's order.
    const bool isTransform = source == original._components.front();
    Component& component = isTransform ? copy->GetTransform() : copy->Attach(source->GetType());
    component.SetEnabled(source->IsEnabled());
    _copies.emplace_back(source->GetLifetime(), &component);
    _components.emplace_back(source.get(), &component);
  }
  for (const auto& child : original._children) copy->Adopt(CloneStructure(*child));
  return copy;
}

void TreeCloner::CopyFields(Component& original, Component& copy) {
  static FieldList sources;  // Kept for its capacity: this runs for every component of every bullet.
  static FieldList targets;
  sources.fields.clear();
  targets.fields.clear();
  original.Describe(sources);
  copy.Describe(targets);
  // Fields are paired by their position alone, so both descriptions must give the same fields in
  // the same order.
  if (sources.fields.size() != targets.fields.size()) {
    throw InvalidOperationError(Format("{0} must always describe the same fields.", copy.GetType().name));
  }

  for (std::size_t i = 0; i < targets.fields.size(); ++i) {
    const Field& field = targets.fields[i];
    field.type->copy(field.value, sources.fields[i].value);
    // The value just copied may still refer into the original tree, so it is redirected after the
    // copy, not before.
    Visit(field);
  }
}

void TreeCloner::Visit(const Field& field) {
  if (field.type->target) {
    // A target outside the cloned tree has no copy, and the reference stays as it was copied.
    if (Object* copy = CopyOf(field.type->target(field.value))) field.type->pointAt(field.value, *copy);
  } else if (field.type->visitInside && !field.type->isShared) {
    // Each field inside comes back to this method, so references nested in lists or records are
    // redirected too.
    field.type->visitInside(field.value, *this);
  }
}

}  // namespace Engine
