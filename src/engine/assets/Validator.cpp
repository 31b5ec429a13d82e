#include "engine/assets/Validator.h"

#include "engine/assets/TemplateReader.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Validator::ValidateAsset(Asset& asset, const std::string& place) {
  Validator validator(place, nullptr);
  asset.Describe(validator);
}

void Validator::ValidateTree(SceneObject& object, const std::string& place) {
  for (const auto& component : object.Components()) {
    Validator validator(Format("{0}: {1}", TemplateReader::PlaceOf(object, place), component->GetType().name), &object);
    component->Describe(validator);
  }
  for (const auto& child : object.Children()) ValidateTree(*child, place);
}

void Validator::Check(bool holds, std::string_view whatIsWrong) {
  if (!holds) throw ContentError(Format("{0}: {1}", _place, whatIsWrong));
}

void Validator::Visit(const Field& field) {
  const int index = _itemCount++;
  if (field.type->target && field.type->target(field.value).HasEnded()) {
    Check(false, Format("{0} refers to something that has been removed", field.name.empty() ? "an item" : field.name));
  }
  if (field.type->visitInside) {
    Validator inside(field.name.empty() ? Format("{0}[{1}]", _place, index) : Format("{0}: {1}", _place, field.name),
                     _object);
    field.type->visitInside(field.value, inside);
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
