/*
 * Fills the list with one button for each option on creation, and connects the buttons that open
 * and close it. A choice goes through `SetValue`, which updates the caption before it raises the
 * event, so listeners find both already changed.
 */
#include "engine/ui/Dropdown.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Engine {

void Dropdown::SetValue(int index) {
  // The outer `max` comes last, so that without options the limit of -1 still gives 0.
  const int clamped = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
  if (std::exchange(_value, clamped) == clamped) return;
  ShowValue();
  OnValueChanged.Raise(_value);
}

void Dropdown::Describe(Fields& fields) {
  fields("options", _options);
  fields("value", _value);
  fields("button", _button).OrFromSameObject().Required();
  fields("caption", _caption).Required();
  fields("list", _list).Required();
  fields("item", _item).Required();
  fields("blocker", _blocker).Required();
  fields.Check(_value == 0 || (_value > 0 && _value < std::ssize(_options)), "value must be the index of an option");
}

void Dropdown::OnCreate() {
  _button->OnClick.Subscribe(this, [this] { _list->SetActive(true); });
  _blocker->OnClick.Subscribe(this, [this] { _list->SetActive(false); });
  for (int index = 0; index < std::ssize(_options); ++index) AddItem(index);
  // Shows the initial value without raising `OnValueChanged`.
  ShowValue();
}

void Dropdown::AddItem(int index) {
  // The copy gets the template's parent, and must be activated because the template is inactive.
  const Ref<Button> item = Instantiate(_item, _item->GetSceneObject().Parent());
  item->GetSceneObject().SetActive(true);
  item->GetComponentInChildren<Text>()->SetText(_options[index]);
  item->OnClick.Subscribe(this, [this, index] {
    _list->SetActive(false);
    SetValue(index);
  });
}

void Dropdown::ShowValue() const { _caption->SetText(_options.empty() ? "" : _options[_value]); }

}  // namespace Engine
