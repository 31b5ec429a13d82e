#pragma once

#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/TypeName.h"

namespace Engine {

namespace Detail {
/// "template with a T in it", as the start's check calls what a `TemplateHolding<T>` holds.
std::string HoldingWanted(std::string_view typeName);
/// Where `holder`, whose `typeName` the code passes over, stands: on an inactive object or below one, for a fault that
/// names each of them, and the root among them where `countsRoot`.
std::string HiddenHolding(const SceneObject& holder, std::string_view typeName, bool countsRoot);
}  // namespace Detail

/// A field that holds a template with a `T` on its active root or on an active object below it, where the code looks
/// for it in each clone (`GetComponentInChildren`), which it places as it is. In content it is the template's key, or a
/// template written in place.
template <typename T>
class TemplateHolding {
 public:
  explicit operator bool() const { return static_cast<bool>(_template); }
  const std::shared_ptr<ObjectTemplate>& GetAsset() const { return _template.GetAsset(); }

  void ReadJson(const FieldReader& reader) {
    _template = Detail::ReadTemplateField(reader, Runs, Detail::HoldingWanted(TypeName<T>()), HiddenFromRunning);
  }
  friend bool operator==(const TemplateHolding&, const TemplateHolding&) = default;

  /// Whether a tree has a `T` where `GetComponentInChildren` finds one, whether or not its root is active, as for the
  /// items of a pool, which makes each one active.
  static bool Holds(SceneObject& root) { return static_cast<bool>(root.GetComponentInChildren<T>()); }
  /// Whether a clone of the tree, placed as it is, runs the `T` that `Holds` finds.
  static bool Runs(SceneObject& root) { return root.IsActiveSelf() && Holds(root); }
  /// For a tree in which `Holds` finds no `T`: where its `T` on an inactive object, or below one, is, as a fault says
  /// it. Empty for a tree without any.
  static std::string Hidden(SceneObject& root) { return HiddenIn(root, false); }
  /// The same for a tree that does not run its `T`, whose root may be what holds it off.
  static std::string HiddenFromRunning(SceneObject& root) { return HiddenIn(root, true); }

 private:
  static std::string HiddenIn(SceneObject& root, bool countsRoot) {
    const Ref<T> hidden = root.GetComponentInChildren<T>(IncludeInactive::Yes);
    return hidden ? Detail::HiddenHolding(hidden->GetSceneObject(), TypeName<T>(), countsRoot) : std::string();
  }

  Template<> _template;
};

namespace Detail {

/// An `AssetReferenceTo<TemplateHolding<T>>` names a template with a `T` on its root or below it.
template <typename T>
struct ReferredKind<TemplateHolding<T>> {
  static bool Fits(Asset& asset) {
    auto* found = dynamic_cast<ObjectTemplate*>(&asset);
    return found && TemplateHolding<T>::Holds(found->Root());
  }
  static std::string Wanted() { return HoldingWanted(TypeName<T>()); }
  static std::string Hidden(SceneObject& root) { return TemplateHolding<T>::Hidden(root); }
};

}  // namespace Detail

}  // namespace Engine
