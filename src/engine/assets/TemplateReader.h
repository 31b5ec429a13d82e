#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Builds a template's tree from its document: first all the objects and components, then their fields, so that a
/// reference may point anywhere in the file. Every fault is told, as a compiler tells them: each object, component and
/// field is read whatever the others hold. Only where the objects and components cannot all be made as written are
/// their fields left unread, since those may refer to any of them.
class TemplateReader {
 public:
  /// Reads the template, and checks the rules of each component whose fields all read.
  static std::unique_ptr<SceneObject> Read(const FieldReader& document);
  /// A template that others build on, as `ReadBase` reads it.
  struct Base {
    std::unique_ptr<SceneObject> root;
    /// The components with a field that did not read, whose rules are not checked in what is built on it either.
    std::vector<const Component*> unread;
    /// Those fields' faults.
    std::vector<ContentFault> faults;
  };
  /// Reads a template for others to build on, which may leave required fields to them, and so is not checked. It
  /// throws only where its objects and components cannot all be made: what is built on it is still read beside the
  /// faults of its fields.
  static Base ReadBase(const FieldReader& document);

  /// By a name such as "BoxCollider", or "BoxCollider#2" for the second of them.
  static Component* FindComponent(const SceneObject& object, std::string_view name);
  /// The component's name on its object, as `FindComponent` takes it.
  static std::string NameOf(const Component& component);
  /// The object's path in its file, after `root`, the place of the template in the file, for an error.
  static std::string PlaceOf(const SceneObject& object, const std::string& root);

 private:
  struct PendingFields {
    Ref<Component> component;
    Json values;
    /// What the fields are written under: the component, or "rect"; empty for the object's pose.
    std::string holder;
  };

  TemplateReader(std::string file, std::string place) : _file(std::move(file)), _place(std::move(place)) {}

  static std::string ChildPlace(const SceneObject& parent, std::string_view name, const std::string& root);

  std::unique_ptr<SceneObject> ReadTree(const FieldReader& document);
  std::unique_ptr<SceneObject> MakeObject(std::string name, const FieldReader& reader, const std::string& place);
  void Change(SceneObject& object, const Json& json);
  /// Runs one step of building the tree, keeping its faults; one that leaves an object or component unmade, as
  /// `makesTree` says, keeps the fields from being read.
  template <typename Step>
  void Keep(bool makesTree, Step step);
  void ChangeComponent(SceneObject& object, const std::string& name, const FieldReader& owner);
  void ChangeChild(SceneObject& parent, const std::string& path, const FieldReader& reader);
  void ReadFields(const PendingFields& pending, SceneObject& root) const;

  std::string _file;
  /// Where in the file the template is written: empty for one that is the whole file.
  std::string _place;
  std::vector<PendingFields> _pending;
  std::vector<ContentFault> _faults;
  bool _isTreeWhole = true;
  /// The places of the children that could not be made, below which nothing more is told.
  std::vector<std::string> _unmade;
  /// The components with a field that did not read, whose rules are not checked.
  std::vector<const Component*> _unread;
};

}  // namespace Engine
