/*
 * Lets an asset, or each component of a tree, describe its fields to a validator, and throws the
 * gathered faults together at the end. A nested value gets a validator of its own with a longer
 * place, while all of them add to the one list of faults.
 */
#include "engine/assets/Validator.h"

#include <algorithm>

#include "engine/assets/TemplateReader.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// "Root" and "Health" give "Root: Health"; with an empty place it is "Health" alone.
std::string Joined(const std::string& place, std::string_view below) {
  return place.empty() ? std::string(below) : Format("{0}: {1}", place, below);
}

}  // namespace

void Validator::ValidateAsset(Asset& asset, const FieldReader& document) {
  std::vector<ContentFault> faults;
  // An asset belongs to no object, so the null here turns off filling references from one.
  Validator validator(document.Context().file, document.PlaceInFile(), nullptr, faults);
  KeepFaults(faults, [&] { asset.Describe(validator); });
  ThrowFaults(faults);
}

void Validator::ValidateTree(SceneObject& object, const FieldReader& document,
                             std::span<const Component* const> unread) {
  std::vector<ContentFault> faults;
  ValidateTree(object, document.Context().file, document.PlaceInFile(), unread, faults);
  ThrowFaults(faults);
}

void Validator::ValidateTree(SceneObject& object, const std::string& file, const std::string& place,
                             std::span<const Component* const> unread, std::vector<ContentFault>& faults) {
  for (const auto& component : object.Components()) {
    if (std::ranges::find(unread, component.get()) != unread.end()) continue;
    Validator validator(file, Joined(TemplateReader::PlaceOf(object, place), TemplateReader::NameOf(*component)),
                        &object, faults);
    KeepFaults(faults, [&] { component->Describe(validator); });
  }
  for (const auto& child : object.Children()) ValidateTree(*child, file, place, unread, faults);
}

void Validator::Check(bool holds, std::string_view whatIsWrong) {
  if (!holds) Refuse(whatIsWrong);
}

// Notes the fault and returns, so the description goes on; the faults thrown below end it at that
// field.
void Validator::Refuse(std::string_view whatIsWrong) { _faults.push_back({_file, _place, std::string(whatIsWrong)}); }

void Validator::RefuseAt(const ContentFault& fault) { _faults.push_back(fault); }

void Validator::Visit(const Field& field) {
  // Counts named fields too. Items without a name are told by this index, from 0: the third item
  // in "waves" has a place ending in "waves[2]".
  const int index = _itemCount++;
  if (field.type->target && field.type->target(field.value).HasEnded()) {
    throw ContentError(ContentFault{
        _file, _place,
        Format("{0} refers to something that has been removed", field.name.empty() ? "an item" : field.name)});
  }
  if (field.type->visitInside) {
    Validator inside(_file, field.name.empty() ? Format("{0}[{1}]", _place, index) : Joined(_place, field.name),
                     _object, _faults);
    KeepFaults(_faults, [&] { field.type->visitInside(field.value, inside); });
  }
}

void Validator::OnRequired(const Field& field) {
  if (field.type->isEmpty(field.value)) {
    throw ContentError(ContentFault{_file, _place, Format("\"{0}\" must be set", field.name), true});
  }
}

void Validator::OnFillFromSameObject(const Field& field) {
  // A reference that is already set is kept.
  if (!_object || !field.type->pointAt || !field.type->isEmpty(field.value)) return;
  for (const auto& component : _object->Components()) {
    // The result tells whether the field took the component, so the first fitting one in the
    // object's order wins. If none fits, the field stays empty.
    if (field.type->pointAt(field.value, *component)) return;
  }
}

}  // namespace Engine
