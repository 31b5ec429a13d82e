/*
 * Edits one line of text with a caret that is a byte offset into UTF-8. Each frame the field first
 * decides whether it keeps the focus, then passes every keystroke through Insert and Press. Those
 * two change only the text, the caret and the focus; Show then carries that state to the label,
 * the caret object and the placeholder.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

constexpr float kBlinkSeconds = 1;

bool IsControlCharacter(char32_t character) { return character < ' ' || character == 0x7F; }

}  // namespace

void InputField::SetText(std::string_view text) {
  const std::string copy(text);  // It may be a view of the text that is about to go.
  _text.clear();
  _caretOffset = 0;
  // Going through Insert applies the same filter and length limit as typing, and leaves the caret
  // behind the text.
  Insert(copy);
  Show();
}

void InputField::SetFocused(bool isFocused) {
  _isFocused = isFocused;
  _lastEditTime = Clock::RealTime();
  Show();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  if (!IsInteractable()) return;
  if (const auto point = _label->GetRectTransform().ScreenToLocalPoint(event.position, event.camera.Get())) {
    // An offset past the end would make the next `_text.insert` throw.
    _caretOffset = std::min(_label->GetLayout().OffsetAt(*point), _text.size());
  }
  SetFocused(true);
}

void InputField::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("label", _label).Required();
  fields("caret", _caret).Required();
  fields("placeholder", _placeholder);
  fields("maxLength", _maxLength);
}

void InputField::OnCreate() {
  TextStyle style = _label->Style();
  // Offsets in the label's layout are used as offsets in `_text`, so typed tags must stay plain
  // characters.
  style.colorTags = false;
  _label->SetStyle(style);
  Show();
}

void InputField::OnFrame() {
  if (_isFocused && (!IsInteractable() || IsTouchedElsewhere())) SetFocused(false);
  for (const Keystroke& stroke : Input::Keystrokes()) {
    // Return and Escape end the focus, and the rest of the frame's keystrokes are then dropped.
    if (!_isFocused) break;
    _lastEditTime = Clock::RealTime();
    Insert(stroke.text);
    Press(stroke.key);
  }
  if (_isFocused) Show();
}

bool InputField::IsTouchedElsewhere() const {
  return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
    return touch.phase == TouchPhase::Began && EventSystem::PressTargetAt(touch.position) != &GetSceneObject();
  });
}

void InputField::Insert(std::string_view typed) {
  // Counted in characters, not bytes, and signed so that a negative room simply accepts nothing.
  // With a limit of 200 and 198 characters present, a paste of 5 keeps its first 2; control
  // characters use up no room.
  auto room = _maxLength - static_cast<std::ptrdiff_t>(Utf8::CountCharacters(_text));
  std::string accepted;
  for (std::size_t offset = 0; offset < typed.size() && room > 0;) {
    const char32_t character = Utf8::Read(typed, offset);
    if (IsControlCharacter(character)) continue;
    Utf8::Append(accepted, character);
    --room;
  }
  _text.insert(_caretOffset, accepted);
  _caretOffset += accepted.size();
}

void InputField::Press(Key key) {
  if (key == Key::Backspace) {
    // The new offset is worked out from the old caret before the exchange. In "aé" with the caret
    // at 3, it moves to 1 and two bytes go.
    const std::size_t end = std::exchange(_caretOffset, OffsetBeforeCaret());
    _text.erase(_caretOffset, end - _caretOffset);
  } else if (key == Key::Delete) {
    _text.erase(_caretOffset, OffsetAfterCaret() - _caretOffset);
  } else if (key == Key::Left || key == Key::Right) {
    _caretOffset = key == Key::Left ? OffsetBeforeCaret() : OffsetAfterCaret();
  } else if (key == Key::Home || key == Key::End) {
    _caretOffset = key == Key::Home ? 0 : _text.size();
  } else if (key == Key::Escape) {
    SetFocused(false);
  } else if (key == Key::Return || key == Key::KeypadEnter) {
    // Focus goes first, so a handler that focuses the field again has the last word.
    SetFocused(false);
    OnSubmit.Raise(_text);
  }
}

std::size_t InputField::OffsetBeforeCaret() const { return Utf8::StartOfPrevious(_text, _caretOffset); }

std::size_t InputField::OffsetAfterCaret() const {
  std::size_t offset = _caretOffset;
  if (offset < _text.size()) Utf8::Read(_text, offset);
  return offset;
}

void InputField::Show() {
  _label->SetText(_text);
  if (_placeholder) _placeholder->SetActive(_text.empty() && !_isFocused);
  // Lit for the first half of each second since the last keystroke or focus change: 1.3 s wraps to
  // 0.3 and is lit.
  const bool isLit = Math::Repeat(Clock::RealTime() - _lastEditTime, kBlinkSeconds) < kBlinkSeconds / 2;
  _caret->GetSceneObject().SetActive(_isFocused && isLit);

  const float caretX = _label->GetLayout().CaretAt(_caretOffset).x;
  _caret->SetLocalPosition({caretX, _caret->LocalPosition().y});
  RectTransform& label = _label->GetRectTransform();
  const Rect window = label.GetRect();
  const float width = _caret->Size().x;
  // Moves the label no further than the caret needs. With a window from 0 to 300, a caret 2 wide
  // at 350 allows -350 to -52, so a label at 0 goes to -52. The later minimum with 0 keeps the
  // text from leaving a gap on its left.
  const float shift = Math::Clamp(label.AnchoredPosition().x, window.x - caretX, window.Max().x - caretX - width);
  label.SetAnchoredPosition({_isFocused ? std::min(shift, 0.0f) : 0, label.AnchoredPosition().y});
}

}  // namespace Engine
