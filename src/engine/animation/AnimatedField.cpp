/*
 * Turns a textual address into a direct handle on one value, so that reading and writing it later
 * needs no lookup by name. `Aim` picks the object and the component, `Bind` then picks the field
 * and its kind, and `NoteMemory` runs last, as it needs both. From then on `Read` and `Write` go
 * by the kind alone, through a raw pointer into the component, so both look first whether the
 * component still lives.
 */
#include "engine/animation/AnimatedField.h"

#include <cctype>
#include <cstring>

#include "engine/assets/Fields.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

AnimatedField::AnimatedField(SceneObject& root, std::string_view address) {
  if (!Aim(root, address).empty()) {
    throw ContentError(Format("An animation of {0} drives \"{1}\", which is not there.", root.Path(), address));
  }
  NoteMemory();
}

std::optional<AnimatedField> AnimatedField::Find(SceneObject& root, std::string_view address, std::string& missing) {
  AnimatedField field;
  missing = field.Aim(root, address);
  if (!missing.empty()) return std::nullopt;
  field.NoteMemory();
  return field;
}

// May run only after `Aim` has succeeded, since it follows `_component`. `Enabled` has no value
// pointer, so `_target` stays null there, which a prefetch tolerates.
void AnimatedField::NoteMemory() {
  _componentMemory = _component.Get();
  _target = _kind == Kind::Active ? static_cast<const void*>(&_component->GetSceneObject()) : _value;
}

// A flag takes a number because `Write` compares it with one half. A pair takes one because
// `ReadValue` repeats a number in every place, so that 1.2 sets both x and y. A colour takes no
// single number, as that would set its alpha too.
bool AnimatedField::Takes(CurveValueForm form) const {
  switch (_kind) {
    case Kind::Flag:
    case Kind::Active:
    case Kind::Enabled:
      return form == CurveValueForm::Flag || form == CurveValueForm::Number;
    case Kind::Integer:
      return form == CurveValueForm::Number;
    case Kind::Floats:
      break;
  }
  if (_floatCount == 2) return form == CurveValueForm::Number || form == CurveValueForm::Vector;
  return form == (_floatCount == 4 ? CurveValueForm::Colour : CurveValueForm::Number);
}

std::string_view AnimatedField::WhatItTakes() const {
  const bool isFlag = _kind == Kind::Flag || _kind == Kind::Active || _kind == Kind::Enabled;
  if (isFlag) return "true or false";
  if (_kind == Kind::Integer || _floatCount == 1) return "a number";
  return _floatCount == 2 ? "[x, y]" : "a colour such as \"#rrggbb\"";
}

std::string AnimatedField::Aim(SceneObject& root, std::string_view address) {
  const std::size_t colon = address.find(':');
  const std::string_view path = colon == std::string_view::npos ? "" : address.substr(0, colon);
  const Ref<SceneObject> object = root.Find(path);
  if (!object) return Format("there is no object \"{0}\"", path);
  // Without a colon, `colon + 1` wraps round to 0, so the whole address is the field.
  // "Icon:Image.color.a" gives the path "Icon" and leaves "Image.color.a".
  std::string_view field = address.substr(colon + 1);

  std::string_view holder = "the transform";
  // A capital letter is what tells a component's name from a field of the transform. The cast is
  // needed because `isupper` is undefined for negative characters.
  if (!field.empty() && std::isupper(static_cast<unsigned char>(field[0]))) {
    holder = field.substr(0, field.find('.'));
    _component = TemplateReader::FindComponent(*object, holder);
    if (!_component) return Format("\"{0}\" has no {1}", path.empty() ? object->Name() : path, holder);
    // Drops the name and its dot, "Image.color.a" becoming "color.a". The `min` covers a name with
    // nothing after it, where there is no dot to drop.
    field.remove_prefix(std::min(field.size(), holder.size() + 1));
  } else {
    _component = object->GetTransform();
  }
  if (!Bind(field)) return Format("{0} has no field \"{1}\" that a curve can drive", holder, field);
  return {};
}

bool AnimatedField::Bind(std::string_view fieldPath) {
  // Taken before the fields are searched, so a component's own field of either name cannot be
  // reached.
  if (fieldPath == "active" || fieldPath == "enabled") {
    _kind = fieldPath == "active" ? Kind::Active : Kind::Enabled;
    return true;
  }

  // "color.a" is looked up as "color", and its last letter then picks the float: "a" is place 3 of
  // "rgba", so the pointer moves on by three floats. This relies on the members lying in that
  // order without gaps. The kind stays `Floats` with a count of 1.
  const bool namesOnePlace = fieldPath.size() > 2 && fieldPath[fieldPath.size() - 2] == '.';
  const auto field = FindField(*_component, fieldPath.substr(0, fieldPath.size() - (namesOnePlace ? 2 : 0)));
  if (!field) return false;
  _value = field->value;

  const std::string_view places = field->As<Vector2>() ? "xy" : field->As<Color>() ? "rgba" : "";
  if (namesOnePlace) {
    const std::size_t place = places.find(fieldPath.back());
    if (place != std::string_view::npos) _value = static_cast<char*>(_value) + place * sizeof(float);
    return place != std::string_view::npos;
  }
  if (!places.empty()) _floatCount = static_cast<int>(places.size());
  if (field->As<bool>()) _kind = Kind::Flag;
  if (field->As<int>()) _kind = Kind::Integer;
  // `Floats` is also the kind that is left when nothing matched, so a field of another type must
  // be refused here, before floats are copied over it.
  return _kind != Kind::Floats || !places.empty() || field->As<float>();
}

CurveValue AnimatedField::Read() const {
  CurveValue value{};
  if (!_component) return value;
  switch (_kind) {
    case Kind::Floats:
      std::memcpy(value.data(), _value, _floatCount * sizeof(float));
      break;
    case Kind::Flag:
      value[0] = *static_cast<bool*>(_value);
      break;
    case Kind::Integer:
      value[0] = static_cast<float>(*static_cast<int*>(_value));
      break;
    case Kind::Active:
      value[0] = _component->GetSceneObject().IsActiveSelf();
      break;
    case Kind::Enabled:
      value[0] = _component->IsEnabled();
      break;
  }
  return value;
}

void AnimatedField::Write(const CurveValue& value) const {
  Component* component = _component.Get();
  if (!component) return;
  // A blended or eased value switches halfway: 0.5 is on, 0.49 is off.
  const bool isOn = value[0] >= 0.5f;
  switch (_kind) {
    case Kind::Floats:
      std::memcpy(_value, value.data(), _floatCount * sizeof(float));
      break;
    case Kind::Flag:
      *static_cast<bool*>(_value) = isOn;
      break;
    case Kind::Integer:
      *static_cast<int*>(_value) = Math::RoundToInt(value[0]);
      break;
    case Kind::Active:
      return component->GetSceneObject().SetActive(isOn);
    case Kind::Enabled:
      return component->SetEnabled(isOn);
  }
  // The value was written straight into the component's memory, so it is told here. The two
  // switches go through their own setters and have returned by now.
  component->OnFieldsChanged();
}

}  // namespace Engine
