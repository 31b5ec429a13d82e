#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

class Button;
class Text;

/// A button that opens a list of options and shows the chosen one.
class Dropdown final : public Component {
 public:
  Event<int> OnValueChanged;

  const std::vector<std::string>& Options() const { return _options; }
  int Value() const { return _value; }
  /// Clamped to the options.
  void SetValue(int index);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  void AddItem(int index);
  void ShowValue() const;

  std::vector<std::string> _options;
  int _value = 0;
  Ref<Button> _button;
  Ref<Text> _caption;
  /// Active while the list is open.
  Ref<SceneObject> _list;
  /// An inactive button with a text, copied beside itself for each option.
  Ref<Button> _item;
  /// Lies behind the open list, and closes it.
  Ref<Button> _blocker;
};

}  // namespace Engine
