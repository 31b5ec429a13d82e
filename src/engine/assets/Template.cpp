/*
 * Judges whether a template that a field has read is what the field asks for, and clones trees
 * into the current scene. The tests come in as function pointers, so the class templates that call
 * these functions supply just the part that depends on their type. A fault in a value being read
 * goes out through the `FieldReader`, one found on the check of the content through
 * `Fields::Check`.
 */
#include "engine/assets/Template.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Fields.h"
#include "engine/assets/TemplateHolding.h"
#include "engine/assets/TreeCloner.h"
#include "engine/core/Format.h"
#include "engine/scene/Scene.h"

namespace Engine::Detail {

namespace {

std::string WhereHidden(HiddenIn hidden, SceneObject& root) { return hidden ? hidden(root) : std::string(); }

}  // namespace

std::shared_ptr<ObjectTemplate> ReadTemplateField(const FieldReader& reader, bool (*fits)(SceneObject& root),
                                                  std::string_view wanted, HiddenIn hidden) {
  std::shared_ptr<ObjectTemplate> asset;
  reader.Into(asset);
  // An absent template passes as null, so whether one is required is not decided here.
  if (asset && !fits(asset->Root())) reader.Expected(WithArticle(wanted), WhereHidden(hidden, asset->Root()));
  return asset;
}

std::string OnInactiveRoot(const SceneObject& root, std::string_view typeName) {
  return HiddenHolding(root, typeName, true);
}

void RequireRunning(const FieldReader& reader, const std::shared_ptr<ObjectTemplate>& asset, bool (*runs)(Asset&),
                    std::string_view wanted, std::string (*heldOff)(Asset&)) {
  // One that is not of the kind at all has told its own fault.
  if (!asset || runs(*asset) || heldOff(*asset).empty()) return;
  if (asset->Key().empty()) {
    reader.Expected(WithArticle(wanted), heldOff(*asset));
  } else {
    AssetLibrary::Current().RequireKind(reader, runs, wanted, heldOff);
  }
}

void CheckTemplateKind(Fields& fields, std::string_view name, ObjectTemplate* asset, bool (*fits)(Asset&),
                       std::string (*wanted)(), HiddenIn hidden) {
  if (!fields.IsValidating() || !asset || fits(*asset)) return;
  std::string fault = Format("{0}: expected {1}", name, WithArticle(wanted()));
  // The parts add up to, say, `items: expected a template with a Button on its root, not
  // "ui/Shop"`. A template written in place has no key to name.
  if (!asset->Key().empty()) fault += Format(", not \"{0}\"", asset->Key());
  if (const std::string where = WhereHidden(hidden, asset->Root()); !where.empty()) fault += ": " + where;
  fields.Check(false, fault);
}

Object& InstantiateObject(const Object& original, const SceneObject& tree, const Placement& placement) {
  TreeCloner cloner;
  auto copy = cloner.Clone(tree);
  Scene::Current().Add(std::move(copy), placement.parent.Get(), [&](SceneObject& added) {
    // A rotation counts only together with a position; without one, both are passed over.
    if (placement.position) added.GetTransform().SetPositionAndRotation(*placement.position, placement.rotation);
  });
  // `original` may be a component of `tree` instead of its root object, so the cloner is asked for
  // its counterpart. The scene owns the copy by now.
  return *cloner.CopyOf(original.GetLifetime());
}

}  // namespace Engine::Detail
