#include "engine/assets/TemplateReader.h"

#include <cctype>
#include <charconv>
#include <filesystem>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/TreeCloner.h"
#include "engine/core/Format.h"

namespace Engine {
namespace {

constexpr std::string_view kRectTransform = "RectTransform";
constexpr std::string_view kObjectMembers[] = {"base",     "name",  "active", "layer", "position",
                                               "rotation", "scale", "rect",   "index", "children"};

std::string_view WithoutOrdinal(std::string_view name) { return name.substr(0, name.find('#')); }

const ComponentType& TypeNamed(std::string_view name, const FieldReader& reader) {
  const TypeRegistry& types = AssetLibrary::Current().Types();
  const ComponentType* type = types.FindComponent(name);
  if (!type)
    reader.Fail(Format("there is no component \"{0}\"{1}", name, SuggestSpelling(name, types.ComponentNames())));
  return *type;
}

/// A template's root is named after its file; one written in place, after the field that holds it.
std::string RootName(std::string_view place) {
  constexpr std::string_view kExtension = ".json";
  if (place.ends_with(kExtension)) place.remove_suffix(kExtension.size());
  return std::string(place.substr(place.find_last_of("/ .") + 1));
}

}  // namespace

std::unique_ptr<SceneObject> TemplateReader::Read(const FieldReader& document) {
  TemplateReader reader(document.Context().file, document.PlaceInFile());
  auto root = reader.MakeObject(RootName(document.Place()), document);
  reader.Change(*root, document.Value());
  for (const PendingFields& pending : reader._pending) {
    if (pending.component) reader.ReadFields(pending, *root);
  }
  return root;
}

Component* TemplateReader::FindComponent(const SceneObject& object, std::string_view name) {
  const std::string_view type = WithoutOrdinal(name);
  int ordinal = 1;
  if (type.size() < name.size()) std::from_chars(name.data() + type.size() + 1, name.data() + name.size(), ordinal);
  for (const auto& component : object.Components()) {
    if (component->GetType().name == type && --ordinal == 0) return component.get();
  }
  return nullptr;
}

std::string TemplateReader::PlaceOf(const SceneObject& object, const std::string& root) {
  if (!object.Parent()) return root;
  if (object.Parent()->Parent()) return PlaceOf(*object.Parent(), root) + "/" + object.Name();
  return root.empty() ? object.Name() : root + ": " + object.Name();
}

std::unique_ptr<SceneObject> TemplateReader::MakeObject(std::string name, const FieldReader& reader) {
  if (!reader.Value().Find("base")) {
    const bool hasRect = reader.Value().Find("rect") != nullptr;
    return std::make_unique<SceneObject>(std::move(name),
                                         hasRect ? TypeNamed(kRectTransform, reader) : kComponentType<Transform>);
  }
  const auto base = AssetLibrary::Current().LoadBase(reader.Member("base"));
  auto object = TreeCloner().Clone(static_cast<const ObjectTemplate&>(*base).Root());
  object->SetName(std::move(name));
  return object;
}

void TemplateReader::Change(SceneObject& object, const Json& json) {
  const ReadContext context{.file = _file, .place = PlaceOf(object, _place)};
  const FieldReader reader(json, context);
  if (!json.AsObject()) reader.Expected("an object");

  Json pose = Json::Members();
  for (const auto& [name, value] : *json.AsObject()) {
    const FieldReader member = reader.Member(name);
    if (!name.empty() && std::isupper(static_cast<unsigned char>(name[0]))) {
      ChangeComponent(object, name, reader);
    } else if (name == "name") {
      member.Read(object._name);
    } else if (name == "active") {
      member.Read(object._isActiveSelf);
    } else if (name == "layer") {
      member.Into(object._layer);
    } else if (name == "position" || name == "rotation" || name == "scale") {
      pose.Set(name, value);
    } else if (name == "rect") {
      if (object.GetTransform().GetType().name != kRectTransform)
        member.Fail("the base of this object has no \"rect\"");
      _pending.push_back({object.GetTransform(), value});
    } else if (name == "index" && object.Parent()) {
      int index = 0;
      member.Into(index);
      object.SetSiblingIndex(index);
    } else if (name == "children") {
      if (!value.AsObject()) member.Expected("an object of children by name");
      for (const auto& child : *value.AsObject()) ChangeChild(object, child.first, member.Member(child.first));
    } else if (name != "base") {
      reader.Fail(Format("an object has no member \"{0}\"{1}", name, SuggestSpelling(name, kObjectMembers)));
    }
  }
  _pending.push_back({object.GetTransform(), std::move(pose)});
}

void TemplateReader::ChangeComponent(SceneObject& object, const std::string& name, const FieldReader& owner) {
  const FieldReader reader = owner.Member(name);
  Component* component = FindComponent(object, name);
  if (reader.Value().IsNull()) {
    if (!component || component == &object.GetTransform()) reader.Fail("there is no such component to remove");
    std::erase_if(object._components, [&](const auto& each) { return each.get() == component; });
    return;
  }

  if (!component) {
    component = &object.Attach(TypeNamed(WithoutOrdinal(name), owner));
    if (dynamic_cast<Transform*>(component)) reader.Fail("use \"rect\", \"position\", \"rotation\" and \"scale\"");
    if (FindComponent(object, name) != component) reader.Fail("the components before this one are missing");
  }
  if (reader.Value().Find("enabled")) {
    bool isEnabled = true;
    reader.Member("enabled").Read(isEnabled);
    component->SetEnabled(isEnabled);
  }
  _pending.push_back({component, reader.Value()});
}

void TemplateReader::ChangeChild(SceneObject& parent, const std::string& path, const FieldReader& reader) {
  if (path.empty() || path.starts_with('.') || path.starts_with('/') || path.find("..") != std::string::npos) {
    reader.Fail("this is not the name of a child");
  }
  SceneObject* child = parent.Find(path).Get();
  if (reader.Value().IsNull()) {
    if (!child) reader.Fail("there is no such child to remove");
    child->Detach();
    return;
  }

  // A base makes a new object, which takes the place of the one that was there.
  if (!child || reader.Value().Find("base")) {
    const std::size_t nameStart = path.rfind('/') + 1;
    const Ref<SceneObject> holder = parent.Find(path.substr(0, nameStart));
    if (!holder) reader.Fail(Format("there is no object \"{0}\"", path.substr(0, nameStart - 1)));
    const int index = child ? child->SiblingIndex() : holder->ChildCount();
    if (child) child->Detach();
    child = &holder->Adopt(MakeObject(path.substr(nameStart), reader));
    child->SetSiblingIndex(index);
  }
  Change(*child, reader.Value());
}

void TemplateReader::ReadFields(const PendingFields& pending, SceneObject& root) const {
  static constexpr std::string_view kReserved[] = {"enabled"};
  Component& component = *pending.component;
  SceneObject& object = component.GetSceneObject();
  const ReadContext context{.file = _file, .place = PlaceOf(object, _place), .root = &root, .object = &object};
  Detail::ReadRecord(&component, Detail::DescribeAs<Component>, component.GetType().name,
                     FieldReader(pending.values, context), kReserved);
}

}  // namespace Engine
