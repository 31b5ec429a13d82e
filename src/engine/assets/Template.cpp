#include "engine/assets/Template.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Fields.h"
#include "engine/assets/TreeCloner.h"
#include "engine/core/Format.h"
#include "engine/scene/Scene.h"

namespace Engine::Detail {

std::shared_ptr<ObjectTemplate> ReadTemplateField(const FieldReader& reader, bool (*fits)(SceneObject& root),
                                                  std::string_view wanted) {
  std::shared_ptr<ObjectTemplate> asset;
  reader.Into(asset);
  if (asset && !fits(asset->Root())) reader.Expected(WithArticle(wanted));
  return asset;
}

void CheckTemplateKind(Fields& fields, std::string_view name, ObjectTemplate* asset, bool (*fits)(Asset&),
                       std::string (*wanted)()) {
  if (!fields.IsValidating() || !asset || fits(*asset)) return;
  const std::string& key = asset->Key();
  fields.Check(false, Format("{0}: expected {1}{2}", name, WithArticle(wanted()),
                             key.empty() ? std::string() : Format(", not \"{0}\"", key)));
}

Object& InstantiateObject(const Object& original, const SceneObject& tree, const Placement& placement) {
  TreeCloner cloner;
  auto copy = cloner.Clone(tree);
  Scene::Current().Add(std::move(copy), placement.parent.Get(), [&](SceneObject& added) {
    if (placement.position) added.GetTransform().SetPositionAndRotation(*placement.position, placement.rotation);
  });
  return *cloner.CopyOf(original.GetLifetime());
}

}  // namespace Engine::Detail
