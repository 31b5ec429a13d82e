#include "engine/assets/Validator.h"

#include "engine/assets/TemplateReader.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Validator::ValidateAsset(Asset& asset, const std::string& place) {
  std::vector<std::string> faults;
  Validator validator(place, nullptr, faults);
  try {
    asset.Describe(validator);
  } catch (const ContentError& error) {
    faults.emplace_back(error.what());
  }
  ThrowFaults(faults);
}

void Validator::ValidateTree(SceneObject& object, const std::string& place) {
  std::vector<std::string> faults;
  ValidateTree(object, place, faults);
  ThrowFaults(faults);
}

void Validator::ValidateTree(SceneObject& object, const std::string& place, std::vector<std::string>& faults) {
  for (const auto& component : object.Components()) {
    Validator validator(Format("{0}: {1}", TemplateReader::PlaceOf(object, place), component->GetType().name), &object,
                        faults);
    try {
      component->Describe(validator);
    } catch (const ContentError& error) {
      faults.emplace_back(error.what());
    }
  }
  for (const auto& child : object.Children()) ValidateTree(*child, place, faults);
}

void Validator::ThrowFaults(const std::vector<std::string>& faults) {
  if (faults.empty()) return;
  std::string lines;
  for (const std::string& fault : faults) lines.append(lines.empty() ? "" : "\n").append(fault);
  throw ContentError(lines);
}

void Validator::Check(bool holds, std::string_view whatIsWrong) {
  if (!holds) throw ContentError(Format("{0}: {1}", _place, whatIsWrong));
}

void Validator::Refuse(std::string_view whatIsWrong) { _faults.push_back(Format("{0}: {1}", _place, whatIsWrong)); }

void Validator::RefuseAt(std::string_view place, std::string_view whatIsWrong) {
  _faults.push_back(Format("{0}: {1}", place, whatIsWrong));
}

void Validator::Visit(const Field& field) {
  const int index = _itemCount++;
  if (field.type->target && field.type->target(field.value).HasEnded()) {
    Check(false, Format("{0} refers to something that has been removed", field.name.empty() ? "an item" : field.name));
  }
  if (field.type->visitInside) {
    Validator inside(field.name.empty() ? Format("{0}[{1}]", _place, index) : Format("{0}: {1}", _place, field.name),
                     _object, _faults);
    try {
      field.type->visitInside(field.value, inside);
    } catch (const ContentError& error) {
      _faults.emplace_back(error.what());
    }
  }
}

void Validator::OnRequired(const Field& field) {
  if (field.type->isEmpty(field.value)) Check(false, Format("\"{0}\" must be set", field.name));
}

void Validator::OnFillFromSameObject(const Field& field) {
  if (!_object || !field.type->pointAt || !field.type->isEmpty(field.value)) return;
  for (const auto& component : _object->Components()) {
    if (field.type->pointAt(field.value, *component)) return;
  }
}

}  // namespace Engine
