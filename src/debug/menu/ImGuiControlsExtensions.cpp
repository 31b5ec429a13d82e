/*
 * Wraps the widgets of IImGuiControls so that a caller can pass a variable and learn whether it
 * changed. The pointer forms read the old value, draw the widget with it and hand both values to
 * Store, which writes and compares. The radio groups draw one toggle per title and reduce the
 * answers to a single index.
 */
#include "debug/menu/ImGuiControlsExtensions.h"

namespace Quillfen::DebugMenu::ImGuiControlsExtensions {
namespace {

// Both values are taken as copies, because the destination is often the very variable that the old
// value came from; with references, the comparison after the write would find them equal. The new
// value is written even when the answer is false, so a float's tiny move is kept without being
// reported.
template <typename T>
bool Store(T before, T after, T* destination) {
  *destination = after;
  if constexpr (std::is_floating_point_v<T>) return !Engine::Math::Approximately(before, after);
  return before != after;
}

// An entry counts only when it answers true, so clicking the selected one, which answers false,
// leaves it selected. With entry 0 selected, a click on entry 2 moves the index to 2 during the
// loop.
int RadioGroup(IImGuiControls& controls, bool (IImGuiControls::*entry)(std::string_view, bool), Titles titles,
               int selectedIndex) {
  int current = selectedIndex >= 0 && selectedIndex < std::ssize(titles) ? selectedIndex : 0;
  for (int i = 0; i < std::ssize(titles); ++i) {
    if ((controls.*entry)(titles[i], current == i)) current = i;
  }
  return current;
}

}  // namespace

void Title(IImGuiControls& controls, std::string_view text) {
  constexpr float kTitleSize = 1.15f;
  controls.Label(text, TextAlignment::Middle, false, true, kTitleSize);
}

void MultilineLabel(IImGuiControls& controls, std::string_view text, TextAlignment alignment, bool bold,
                    float textSizeMultiplier) {
  controls.Label(text, alignment, true, bold, textSizeMultiplier);
}

bool ToggleButton(IImGuiControls& controls, std::string_view title, bool value, bool* newValue) {
  return Store(value, controls.ToggleButton(title, value), newValue);
}

bool CheckBox(IImGuiControls& controls, std::string_view title, bool value, bool* newValue) {
  return Store(value, controls.CheckBox(title, value), newValue);
}

bool CheckBox(IImGuiControls& controls, std::string_view title, bool* value) {
  return CheckBox(controls, title, *value, value);
}

// The text is source and destination at once, which Store's copies allow.
bool TextField(IImGuiControls& controls, std::string* text, TextAlignment alignment, int maxCharacters) {
  return TextField(controls, *text, text, alignment, maxCharacters);
}

bool TextField(IImGuiControls& controls, const std::string& text, std::string* newText, TextAlignment alignment,
               int maxCharacters) {
  return Store(text, controls.TextField(text, alignment, maxCharacters), newText);
}

bool TextArea(IImGuiControls& controls, std::string* text, int textLinesCount, TextAlignment alignment,
              int maxCharacters) {
  return Store(*text, controls.TextArea(*text, textLinesCount, alignment, maxCharacters), text);
}

bool Slider(IImGuiControls& controls, float* value, float min, float max, bool showValue,
            std::string_view valueFormat) {
  return Slider(controls, *value, value, min, max, showValue, valueFormat);
}

bool Slider(IImGuiControls& controls, float oldValue, float* newValue, float min, float max, bool showValue,
            std::string_view valueFormat) {
  return Store(oldValue, controls.Slider(oldValue, min, max, showValue, valueFormat), newValue);
}

bool Slider(IImGuiControls& controls, int* value, int min, int max, bool showValue) {
  return Slider(controls, *value, value, min, max, showValue);
}

bool Slider(IImGuiControls& controls, int oldValue, int* newValue, int min, int max, bool showValue) {
  return Store(oldValue, controls.Slider(oldValue, min, max, showValue), newValue);
}

// The index may also change without a pick: the drawer limits it to the list, so 5 with three
// values is stored as 2 and reported.
bool Dropdown(IImGuiControls& controls, DebugSubmenu& currentSubmenu, const std::vector<std::string>& values,
              int* selectedIndex) {
  return Store(*selectedIndex, controls.Dropdown(currentSubmenu, values, *selectedIndex), selectedIndex);
}

int ToggleButtonGroup(IImGuiControls& controls, Titles titles, int selectedIndex, int buttonsPerRow) {
  // Leaves before the row is opened, since closing even an empty row moves the layout down.
  if (titles.empty()) return 0;
  const auto row = controls.MultiWidgetRow(buttonsPerRow);
  return RadioGroup(controls, &IImGuiControls::ToggleButton, titles, selectedIndex);
}

// An index that names no entry counts as a change: -1 becomes 0, and the answer is true without a
// click.
bool ToggleButtonGroup(IImGuiControls& controls, Titles titles, int* selectedIndex, int buttonsPerRow) {
  return Store(*selectedIndex, ToggleButtonGroup(controls, titles, *selectedIndex, buttonsPerRow), selectedIndex);
}

int CheckBoxGroup(IImGuiControls& controls, Titles titles, int selectedIndex) {
  return RadioGroup(controls, &IImGuiControls::CheckBox, titles, selectedIndex);
}

bool CheckBoxGroup(IImGuiControls& controls, Titles titles, int* selectedIndex) {
  return Store(*selectedIndex, CheckBoxGroup(controls, titles, *selectedIndex), selectedIndex);
}

}  // namespace Quillfen::DebugMenu::ImGuiControlsExtensions
