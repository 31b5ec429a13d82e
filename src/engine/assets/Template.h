#pragma once

#include <memory>
#include <optional>

#include "engine/assets/Asset.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class FieldReader;
class Fields;

/// A tree of objects that stands outside the scene, to be cloned into it. Its components can be read, but get no
/// callbacks. ARCHITECTURE.md gives the file format.
class ObjectTemplate final : public Asset {
 public:
  explicit ObjectTemplate(std::unique_ptr<SceneObject> root) : _root(std::move(root)) {}

  SceneObject& Root() const { return *_root; }

  template <typename T>
  Ref<T> GetComponent() const {
    return _root->GetComponent<T>();
  }

 private:
  std::unique_ptr<SceneObject> _root;
};

namespace Detail {
template <typename T>
struct ReferredKind;

/// For a tree that does not fit: where it holds what is wanted all the same, out of the code's sight, as a fault says
/// it; empty if it does not.
using HiddenIn = std::string (*)(SceneObject& root);
std::shared_ptr<ObjectTemplate> ReadTemplateField(const FieldReader& reader, bool (*fits)(SceneObject& root),
                                                  std::string_view wanted, HiddenIn hidden = nullptr);
/// For a tree whose root, inactive, holds off the `typeName` on it: where that is, as a fault says it.
std::string OnInactiveRoot(const SceneObject& root, std::string_view typeName);
/// Refuses a template that a field holds and the code places as it is, unless what it is read for `runs` there: one
/// written in place as a fault of the field, one named by its key as a fault of its own file, told once however many
/// name it.
void RequireRunning(const FieldReader& reader, const std::shared_ptr<ObjectTemplate>& asset, bool (*runs)(Asset&),
                    std::string_view wanted, std::string (*heldOff)(Asset&));
}  // namespace Detail

/// Declared by a component that its own code wakes, as a spare one is kept inactive until it is shown: a template of it
/// may then have an inactive root, as one of any other must not.
template <typename T>
concept WakesItself = requires { requires T::kWakesItself; };

/// A field that holds a template with a `T` on its root, and keeps it loaded. The code places a clone of it as it is,
/// so the root is active, but for a `T` that `WakesItself`. In content it is the template's key, or a template written
/// in place.
template <typename T = SceneObject>
class Template {
 public:
  Template() = default;
  Template(std::shared_ptr<ObjectTemplate> asset) : _asset(std::move(asset)) {}

  explicit operator bool() const { return _asset != nullptr; }
  const std::shared_ptr<ObjectTemplate>& GetAsset() const { return _asset; }
  /// The template's own `T`, which is not in the scene.
  Ref<T> Get() const { return _asset ? Find(_asset->Root()) : Ref<T>(); }
  T* operator->() const { return Get().operator->(); }

  void ReadJson(const FieldReader& reader) {
    using Kind = Detail::ReferredKind<Template>;
    _asset = Detail::ReadTemplateField(reader, IsOnRoot, Kind::Wanted());
    if constexpr (kIsPlaced) Detail::RequireRunning(reader, _asset, Kind::Runs, Kind::Wanted(), Kind::HeldOff);
  }
  friend bool operator==(const Template&, const Template&) = default;

  /// Whether the code places a clone as it is, which runs only from an active root: for every `T` but one that
  /// `WakesItself`, and but any tree (`SceneObject`), as a pool makes its items of and makes each one active.
  static constexpr bool kIsPlaced = !WakesItself<T> && !std::is_same_v<T, SceneObject>;

  /// Whether a tree has a `T` on its root.
  static bool IsOnRoot(SceneObject& root) { return static_cast<bool>(Find(root)); }
  /// Whether a clone of the tree, placed as it is, runs the `T` on its root.
  static bool RunsOnRoot(SceneObject& root) { return root.IsActiveSelf() && IsOnRoot(root); }
  /// For a tree with a `T` on its root that does not run: that its root is inactive, as a fault says it; empty for one
  /// without a `T` there.
  static std::string HeldOff(SceneObject& root) {
    return IsOnRoot(root) && !root.IsActiveSelf() ? Detail::OnInactiveRoot(root, TypeName<T>()) : std::string();
  }

 private:
  static Ref<T> Find(SceneObject& root) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return root;
    } else {
      return root.GetComponent<T>();
    }
  }

  std::shared_ptr<ObjectTemplate> _asset;
};

namespace Detail {

/// An `AssetReferenceTo<Template<T>>` names a template with a `T` on its root.
template <typename T>
struct ReferredKind<Template<T>> {
  static bool Fits(Asset& asset) {
    const auto* found = dynamic_cast<ObjectTemplate*>(&asset);
    return found && Template<T>::IsOnRoot(found->Root());
  }
  static std::string Wanted() {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return "template";
    } else {
      return "template with " + WithArticle(TypeName<T>()) + " on its root";
    }
  }
  static constexpr HiddenIn Hidden = nullptr;
  /// A key that the code loads as such a template names a screen, a popup or a scene, which it places as it is.
  static constexpr bool kIsPlacedAsItIs = true;

  /// For a reference to a template that the code places as it is (`Template<T>::kIsPlaced`): whether its `T` runs
  /// there, and if not, why, as a fault says it.
  static bool Runs(Asset& asset) {
    const auto* found = dynamic_cast<ObjectTemplate*>(&asset);
    return found && Template<T>::RunsOnRoot(found->Root());
  }
  static std::string HeldOff(Asset& asset) {
    auto* found = dynamic_cast<ObjectTemplate*>(&asset);
    return found ? Template<T>::HeldOff(found->Root()) : std::string();
  }
};

void CheckTemplateKind(Fields& fields, std::string_view name, ObjectTemplate* asset, bool (*fits)(Asset&),
                       std::string (*wanted)(), HiddenIn hidden);

}  // namespace Detail

/// On the check of the content, refuses `asset` as the value of the field `name` unless it is what a `Kind` holds:
/// `Template<C>` a template with a `C` on its root, `TemplateHolding<C>` one with a `C` in it. For a template that a
/// field reaches through another object, which its own reading cannot judge, such as the one a pool makes its items of.
template <typename Kind>
void CheckTemplateKind(Fields& fields, std::string_view name, const std::shared_ptr<ObjectTemplate>& asset) {
  Detail::CheckTemplateKind(fields, name, asset.get(), Detail::ReferredKind<Kind>::Fits,
                            Detail::ReferredKind<Kind>::Wanted, Detail::ReferredKind<Kind>::Hidden);
}

/// Where a new object goes. Without a position and a rotation, which are in the world, it keeps its local pose.
struct Placement {
  Placement(ParentRef parent = {}) : parent(parent) {}
  Placement(Vector2 position, float rotation, ParentRef parent = {})
      : parent(parent), position(position), rotation(rotation) {}

  ParentRef parent;
  std::optional<Vector2> position;
  float rotation = 0;
};

namespace Detail {
Object& InstantiateObject(const Object& original, const SceneObject& tree, const Placement& placement);
}

// Instantiate(what), Instantiate(what, parent) or Instantiate(what, position, rotation[, parent]) clones a template, or
// an object of the scene, with everything below it, and answers the clone of `what`. `OnCreate` and `OnEnable` run
// inside the call.

template <typename T, typename... Where>
Ref<T> Instantiate(const Ref<T>& original, Where&&... where) {
  const Placement placement(std::forward<Where>(where)...);
  if constexpr (std::is_same_v<T, SceneObject>) {
    return static_cast<T*>(&Detail::InstantiateObject(*original, *original, placement));
  } else {
    return static_cast<T*>(&Detail::InstantiateObject(*original, original->GetSceneObject(), placement));
  }
}

template <typename T, typename... Where>
Ref<T> Instantiate(const Template<T>& original, Where&&... where) {
  return Instantiate(original.Get(), std::forward<Where>(where)...);
}

template <typename T = SceneObject, typename... Where>
Ref<T> Instantiate(const std::shared_ptr<ObjectTemplate>& original, Where&&... where) {
  return Instantiate(Template<T>(original), std::forward<Where>(where)...);
}

}  // namespace Engine
