/*
 * Builds a tree of scene objects from a template's JSON in two passes. The first walks the JSON
 * from the root down, makes, changes or removes objects and components, and queues the values of
 * their fields; the second reads those fields, once the whole tree stands. An object with a "base"
 * starts as a clone of the base's tree, and its JSON is applied to that as changes. Faults are
 * gathered on the way, so that one run tells as many as it can: `Read` throws them at its end,
 * while `ReadBase` hands them to its caller with the tree.
 */
#include "engine/assets/TemplateReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/TreeCloner.h"
#include "engine/assets/Validator.h"
#include "engine/core/Format.h"

namespace Engine {
namespace {

constexpr std::string_view kRectTransform = "RectTransform";
constexpr std::string_view kObjectMembers[] = {"base",     "name",  "active", "layer", "position",
                                               "rotation", "scale", "rect",   "index", "children"};

// "Button#2" gives "Button"; without a '#', `find` answers `npos` and the whole name stays.
std::string_view WithoutOrdinal(std::string_view name) { return name.substr(0, name.find('#')); }

const ComponentType& TypeNamed(std::string_view name, const FieldReader& reader) {
  const TypeRegistry& types = AssetLibrary::Current().Types();
  const ComponentType* type = types.FindComponent(name);
  // The return below relies on `Fail` leaving by an exception, as do the other uses of it here.
  if (!type)
    reader.Fail(Format("there is no component \"{0}\"{1}", name, SuggestSpelling(name, types.ComponentNames())));
  return *type;
}

/// A template's root is named after its file; one written in place, after the field that holds it.
std::string RootName(std::string_view place) {
  constexpr std::string_view kExtension = ".json";
  // The extension has to go first, or its dot would be taken for the last separator:
  // "ui/Shop.json" gives "Shop". Without a separator, `npos + 1` is 0 and the whole place is the
  // name.
  if (place.ends_with(kExtension)) place.remove_suffix(kExtension.size());
  return std::string(place.substr(place.find_last_of("/ .") + 1));
}

}  // namespace

std::unique_ptr<SceneObject> TemplateReader::Read(const FieldReader& document) {
  TemplateReader reader(document.Context().file, document.PlaceInFile());
  auto root = reader.ReadTree(document);
  // The check runs even after faults in fields, and is told which components had them.
  KeepFaults(reader._faults, [&] { Validator::ValidateTree(*root, document, reader._unread); });
  ThrowFaults(reader._faults);
  return root;
}

TemplateReader::Base TemplateReader::ReadBase(const FieldReader& document) {
  TemplateReader reader(document.Context().file, document.PlaceInFile());
  auto root = reader.ReadTree(document);
  // The unread components are pointers into the tree, so they are of use only as long as `root`
  // lives.
  return {std::move(root), std::move(reader._unread), std::move(reader._faults)};
}

std::unique_ptr<SceneObject> TemplateReader::ReadTree(const FieldReader& document) {
  // A root whose base cannot be read has nothing to change: that is its one fault.
  auto root = MakeObject(RootName(document.Place()), document, _place);
  Change(*root, document.Value());
  // Fields are read against the finished tree, so one that lacks a part stops here instead of
  // adding faults that merely follow from the first.
  if (!_isTreeWhole) ThrowFaults(_faults);
  for (const PendingFields& pending : _pending) {
    // A later member may have removed the component after its values were queued, as "Panel/Icon"
    // set to null does after "Panel" has changed its own "Icon".
    if (!pending.component) continue;
    const std::size_t told = _faults.size();
    KeepFaults(_faults, [&] { ReadFields(pending, *root); });
    if (_faults.size() > told) _unread.push_back(pending.component.Get());
  }
  return root;
}

// "Button" and "Button#1" both mean the first `Button` of the object, "Button#3" the third. Null
// if there are fewer.
Component* TemplateReader::FindComponent(const SceneObject& object, std::string_view name) {
  const std::string_view type = WithoutOrdinal(name);
  int ordinal = 1;
  if (type.size() < name.size()) std::from_chars(name.data() + type.size() + 1, name.data() + name.size(), ordinal);
  for (const auto& component : object.Components()) {
    if (component->GetType().name == type && --ordinal == 0) return component.get();
  }
  return nullptr;
}

// The reverse of `FindComponent`: counts the components of the same type up to this one, and
// leaves out the number for the first.
std::string TemplateReader::NameOf(const Component& component) {
  const std::string_view type = component.GetType().name;
  int ordinal = 0;
  for (const auto& each : component.GetSceneObject().Components()) {
    if (each->GetType().name == type) ++ordinal;
    if (each.get() == &component) break;
  }
  return ordinal > 1 ? Format("{0}#{1}", type, ordinal) : std::string(type);
}

std::string TemplateReader::PlaceOf(const SceneObject& object, const std::string& root) {
  return object.Parent() ? ChildPlace(*object.Parent(), object.Name(), root) : root;
}

// Calls `PlaceOf` for the parent, which calls back here until the root is reached: "ui/Shop.json:
// Panel/Icon", or just "Panel/Icon" for an empty `root`. It takes a name, not an object, so that a
// child can be placed before it is made.
std::string TemplateReader::ChildPlace(const SceneObject& parent, std::string_view name, const std::string& root) {
  if (parent.Parent()) return Format("{0}/{1}", PlaceOf(parent, root), name);
  return root.empty() ? std::string(name) : Format("{0}: {1}", root, name);
}

std::unique_ptr<SceneObject> TemplateReader::MakeObject(std::string name, const FieldReader& reader,
                                                        const std::string& place) {
  if (!reader.Value().Find("base")) {
    // The kind of transform is settled as the object is made, so "rect" is looked for here, ahead
    // of the other members. An object with a base keeps the transform of the base.
    const bool hasRect = reader.Value().Find("rect") != nullptr;
    return std::make_unique<SceneObject>(std::move(name),
                                         hasRect ? TypeNamed(kRectTransform, reader) : kComponentType<Transform>);
  }
  const AssetLibrary::BaseRead& base = AssetLibrary::Current().LoadBase(reader.Member("base"), place);
  TreeCloner cloner;
  auto object = cloner.Clone(base.asset->Root());
  // These point into the base's own tree, so each is exchanged for its copy in the new one.
  for (const Component* unread : base.unread)
    _unread.push_back(static_cast<Component*>(cloner.CopyOf(unread->GetLifetime())));
  object->SetName(std::move(name));
  return object;
}

// Runs one step and keeps its faults, so the members after it are still read. `makesTree` marks a
// step whose failure may leave out something that others refer to, which rules out the second
// pass; a bad "layer" does not.
template <typename Step>
void TemplateReader::Keep(bool makesTree, Step step) {
  const std::size_t told = _faults.size();
  KeepFaults(_faults, step);
  if (makesTree && _faults.size() > told) _isTreeWhole = false;
}

void TemplateReader::Change(SceneObject& object, const Json& json) {
  const ReadContext context{.file = _file, .place = PlaceOf(object, _place)};
  const FieldReader reader(json, context);
  if (!json.AsObject()) reader.Expected("an object");

  // The three members of the pose are collected and queued as one record of the transform,
  // wherever they stand among the others.
  Json pose = Json::Members();
  for (const auto& [name, value] : *json.AsObject()) {
    const FieldReader member = reader.Member(name);
    // A capital first letter marks a component. The cast is needed because `isupper` is undefined
    // for a negative `char`.
    if (!name.empty() && std::isupper(static_cast<unsigned char>(name[0]))) {
      Keep(true, [&] { ChangeComponent(object, name, reader); });
    } else if (name == "name") {
      Keep(true, [&] { member.Read(object._name); });
    } else if (name == "active") {
      Keep(false, [&] { member.Read(object._isActiveSelf); });
    } else if (name == "layer") {
      Keep(false, [&] { member.Into(object._layer); });
    } else if (name == "position" || name == "rotation" || name == "scale") {
      pose.Set(name, value);
    } else if (name == "rect") {
      Keep(true, [&] {
        if (object.GetTransform().GetType().name != kRectTransform)
          member.Fail("the base of this object has no \"rect\"");
        _pending.push_back({object.GetTransform(), value, "rect"});
      });
    } else if (name == "index" && object.Parent()) {
      // The root has no siblings, so its "index" falls through to the last branch and is refused
      // there.
      Keep(false, [&] {
        int index = 0;
        member.Into(index);
        object.SetSiblingIndex(index);
      });
    } else if (name == "children") {
      if (!value.AsObject()) {
        Keep(true, [&] { member.Expected("an object of children by name"); });
        continue;
      }
      for (const auto& child : *value.AsObject()) {
        // Each child is a step of its own, so a fault in one does not keep its siblings from being
        // read.
        Keep(true, [&] { ChangeChild(object, child.first, member.Member(child.first)); });
      }
    } else if (name != "base") {
      Keep(true, [&] {
        reader.Fail(Format("an object has no member \"{0}\"{1}", name, SuggestSpelling(name, kObjectMembers)));
      });
    }
  }
  _pending.push_back({object.GetTransform(), std::move(pose), {}});
}

void TemplateReader::ChangeComponent(SceneObject& object, const std::string& name, const FieldReader& owner) {
  const FieldReader reader = owner.Member(name);
  Component* component = FindComponent(object, name);
  if (reader.Value().IsNull()) {
    // An object cannot be without its transform, so that one is never removed.
    if (!component || component == &object.GetTransform()) reader.Fail("there is no such component to remove");
    std::erase_if(object._components, [&](const auto& each) { return each.get() == component; });
    return;
  }

  if (!component) {
    component = &object.Attach(TypeNamed(WithoutOrdinal(name), owner));
    if (dynamic_cast<Transform*>(component)) reader.Fail("use \"rect\", \"position\", \"rotation\" and \"scale\"");
    // The new component comes after those of its type, so its number must be the next one. With
    // one `Button` there, "Button#2" fits, but "Button#3" finds nothing and is refused.
    if (FindComponent(object, name) != component) reader.Fail("the components before this one are missing");
  }
  // Without "enabled", a component from a base keeps the state it had there. `ReadFields` reserves
  // the name, as it is dealt with here.
  if (reader.Value().Find("enabled")) {
    bool isEnabled = true;
    reader.Member("enabled").Read(isEnabled);
    component->SetEnabled(isEnabled);
  }
  _pending.push_back({component, reader.Value(), NameOf(*component)});
}

void TemplateReader::ChangeChild(SceneObject& parent, const std::string& path, const FieldReader& reader) {
  if (path.empty() || path.starts_with('.') || path.starts_with('/') || path.find("..") != std::string::npos) {
    reader.Fail("this is not the name of a child");
  }
  // What is written below a child that could not be made has been told with it.
  const std::string place = ChildPlace(parent, path, _place);
  // The slash keeps "Panel2" from passing for something below "Panel".
  if (std::ranges::any_of(_unmade, [&](const std::string& unmade) { return place.starts_with(unmade + "/"); })) return;
  SceneObject* child = parent.Find(path).Get();
  if (reader.Value().IsNull()) {
    if (!child) reader.Fail("there is no such child to remove");
    child->Detach();
    return;
  }

  // A base makes a new object, which takes the place of the one that was there.
  if (!child || reader.Value().Find("base")) {
    // For "Panel/Icon" this is 6: the holder is looked up by "Panel/" and the new object is named
    // "Icon". For a plain name it is 0, and the empty path has to find `parent` itself.
    const std::size_t nameStart = path.rfind('/') + 1;
    const Ref<SceneObject> holder = parent.Find(path.substr(0, nameStart));
    if (!holder) reader.Fail(Format("there is no object \"{0}\"", path.substr(0, nameStart - 1)));
    // Taken before the old child is detached, so that its replacement gets the same position; an
    // added child goes last.
    const int index = child ? child->SiblingIndex() : holder->ChildCount();
    if (child) child->Detach();
    try {
      child = &holder->Adopt(MakeObject(path.substr(nameStart), reader, place));
    } catch (const ContentError&) {
      // Noted for later paths that lead below this child, then thrown on to the `Keep` around this
      // call, which records the fault.
      _unmade.push_back(place);
      throw;
    }
    // Comes before `Change`, so that an "index" in the child's own JSON has the last word.
    child->SetSiblingIndex(index);
  }
  Change(*child, reader.Value());
}

// Runs in the second pass, so the place it gives to faults has the final names, and the context
// can offer the complete tree through `root`.
void TemplateReader::ReadFields(const PendingFields& pending, SceneObject& root) const {
  static constexpr std::string_view kReserved[] = {"enabled"};
  Component& component = *pending.component;
  SceneObject& object = component.GetSceneObject();
  const ReadContext context{
      .file = _file, .place = PlaceOf(object, _place), .holder = pending.holder, .root = &root, .object = &object};
  Detail::ReadRecord(&component, Detail::DescribeAs<Component>, component.GetType().name,
                     FieldReader(pending.values, context), kReserved);
}

}  // namespace Engine
