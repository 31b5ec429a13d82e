#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace Engine {

class Text;
enum class Key : int;

/// One line of text that the player types after tapping it. Return submits it.
class InputField final : public Control {
 public:
  /// The text may be empty.
  Event<std::string> OnSubmit;

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);
  bool IsFocused() const { return _isFocused; }
  void SetFocused(bool isFocused);

  void OnPointerDown(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { SetFocused(false); }

  bool IsTouchedElsewhere() const;
  void Insert(std::string_view typed);
  void Press(Key key);
  std::size_t OffsetBeforeCaret() const;
  std::size_t OffsetAfterCaret() const;
  void Show();

  /// Left-aligned in a masked parent, in which it is moved to keep the caret in sight.
  Ref<Text> _label;
  /// A child of the label.
  Ref<RectTransform> _caret;
  Ref<SceneObject> _placeholder;
  /// In characters.
  int _maxLength = 200;

  std::string _text;
  std::size_t _caretOffset = 0;
  float _lastEditTime = 0;
  bool _isFocused = false;
};

}  // namespace Engine
