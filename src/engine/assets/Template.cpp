#include "engine/assets/Template.h"

#include "engine/assets/FieldReader.h"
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

Object& InstantiateObject(const Object& original, const SceneObject& tree, const Placement& placement) {
  TreeCloner cloner;
  auto copy = cloner.Clone(tree);
  Scene::Current().Add(std::move(copy), placement.parent.Get(), [&](SceneObject& added) {
    if (placement.position) added.GetTransform().SetPositionAndRotation(*placement.position, placement.rotation);
  });
  return *cloner.CopyOf(original.GetLifetime());
}

}  // namespace Engine::Detail
