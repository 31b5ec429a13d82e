/*
 * Declares shorter forms of the IImGuiControls widgets, with defaults for the less common
 * arguments. The forms with an old value and a separate destination suit values that are read from
 * one place and written to another. These functions keep no state: what they draw goes through the
 * controls passed in, and the caller holds the value between passes.
 */
#pragma once

#include <span>

#include "debug/menu/IImGuiControls.h"

/// A form that takes a pointer stores the new value there, and answers whether it has changed.
namespace Quillfen::DebugMenu::ImGuiControlsExtensions {

using Titles = std::span<const std::string>;
inline constexpr TextAlignment kLeft = TextAlignment::Left;

void Title(IImGuiControls& controls, std::string_view text);
void MultilineLabel(IImGuiControls& controls, std::string_view text, TextAlignment alignment = kLeft, bool bold = false,
                    float textSizeMultiplier = 1);

bool ToggleButton(IImGuiControls& controls, std::string_view title, bool value, bool* newValue);
bool CheckBox(IImGuiControls& controls, std::string_view title, bool value, bool* newValue);
bool CheckBox(IImGuiControls& controls, std::string_view title, bool* value);
bool TextField(IImGuiControls& controls, std::string* text, TextAlignment alignment = kLeft, int maxCharacters = -1);
// `newText` may point to `text` itself.
bool TextField(IImGuiControls& controls, const std::string& text, std::string* newText, TextAlignment alignment = kLeft,
               int maxCharacters = -1);
// With a line count of 0 or less, ImGuiSectionDrawer makes the area as high as its wrapped text.
bool TextArea(IImGuiControls& controls, std::string* text, int textLinesCount = -1, TextAlignment alignment = kLeft,
              int maxCharacters = -1);
// The format shapes only the number shown beside the slider; the stored value is not rounded to
// it.
bool Slider(IImGuiControls& controls, float* value, float min, float max, bool showValue = true,
            std::string_view valueFormat = "0.000");
bool Slider(IImGuiControls& controls, float oldValue, float* newValue, float min, float max, bool showValue = true,
            std::string_view valueFormat = "0.000");
bool Slider(IImGuiControls& controls, int* value, int min, int max, bool showValue = true);
bool Slider(IImGuiControls& controls, int oldValue, int* newValue, int min, int max, bool showValue = true);
bool Dropdown(IImGuiControls& controls, DebugSubmenu& currentSubmenu, const std::vector<std::string>& values,
              int* selectedIndex);

// Radio groups: exactly one entry is selected, the first when the index names none.
int ToggleButtonGroup(IImGuiControls& controls, Titles titles, int selectedIndex, int buttonsPerRow);
// Stores the index on each call, so an index out of range is replaced by 0 as soon as the group is
// drawn with titles.
bool ToggleButtonGroup(IImGuiControls& controls, Titles titles, int* selectedIndex, int buttonsPerRow);
int CheckBoxGroup(IImGuiControls& controls, Titles titles, int selectedIndex);
bool CheckBoxGroup(IImGuiControls& controls, Titles titles, int* selectedIndex);

}  // namespace Quillfen::DebugMenu::ImGuiControlsExtensions
