#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Builds a template's tree from its document: first all the objects and components, then their fields, so that a
/// reference may point anywhere in the file.
class TemplateReader {
 public:
  static std::unique_ptr<SceneObject> Read(const FieldReader& document);

  /// By a name such as "BoxCollider", or "BoxCollider#2" for the second of them.
  static Component* FindComponent(const SceneObject& object, std::string_view name);
  /// The object's path in its file, after `root`, the place of the template in the file, for an error.
  static std::string PlaceOf(const SceneObject& object, const std::string& root);

 private:
  struct PendingFields {
    Ref<Component> component;
    Json values;
  };

  TemplateReader(std::string file, std::string place) : _file(std::move(file)), _place(std::move(place)) {}

  std::unique_ptr<SceneObject> MakeObject(std::string name, const FieldReader& reader);
  void Change(SceneObject& object, const Json& json);
  void ChangeComponent(SceneObject& object, const std::string& name, const FieldReader& owner);
  void ChangeChild(SceneObject& parent, const std::string& path, const FieldReader& reader);
  void ReadFields(const PendingFields& pending, SceneObject& root) const;

  std::string _file;
  /// Where in the file the template is written: empty for one that is the whole file.
  std::string _place;
  std::vector<PendingFields> _pending;
};

}  // namespace Engine
