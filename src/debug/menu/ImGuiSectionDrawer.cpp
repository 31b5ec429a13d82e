/*
 * Turns widget calls into places from the column layout and engine GUI calls at those places, and
 * hands the outcome back from the same call. Reset has to start every pass, since it restarts both
 * the places and the dropdown numbers. A dropdown spans several passes: a click copies its list
 * into `_dropdownSubmenu` and selects that as the submenu, the submenu's column draws the entries,
 * and a later Dropdown call returns the pick. Tints change the GUI's shared colour and put it back
 * when their scope ends.
 */
#include "debug/menu/ImGuiSectionDrawer.h"

#include "debug/menu/ImGuiControlsExtensions.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"

namespace Quillfen::DebugMenu::Implementation {

using namespace Engine;

namespace {

/// Shares the line between a key and its value: in proportion, unless only one of them is too long.
std::pair<float, float> ShareWidth(float key, float value, float available) {
  const float wanted = key + value;
  // The short side keeps its full width and the long one gets the rest: 30 and 120 in 100 become
  // 30 and 70.
  if (wanted > available && key < available / 2) return {key, available - key};
  if (wanted > available && value < available / 2) return {available - value, value};
  // Two long texts shrink alike, so 80 and 120 in 100 become 40 and 60. Texts that fit are
  // stretched to fill the line in the same way, and two empty ones avoid a division by zero.
  return wanted > 0 ? std::pair(key * available / wanted, value * available / wanted) : std::pair(0.0f, 0.0f);
}

}  // namespace

ImGuiSectionDrawer::ImGuiSectionDrawer(Gui& gui, const ImGuiSizeSettings& imGuiSizeSettings, Rect rect)
    : _gui(gui), _imGuiSizeSettings(imGuiSizeSettings), _layout(imGuiSizeSettings.Section, rect) {}

// Dropdowns are numbered by the order of their calls, so counting must restart for a dropdown to
// get the same number in each pass.
void ImGuiSectionDrawer::Reset(Rect rect) {
  _layout.Reset(rect);
  _currentDropdownId = 0;
}

// Reads the layout's height without beginning a widget, so the next widget is drawn over this box.
// Call it before the widgets it lies behind.
void ImGuiSectionDrawer::Background(float height) {
  const Rect column = _layout.DesiredContentRect();
  _gui.Box({column.x, column.y + _layout.ContentHeight(), column.width, height}, Skin().box);
}

void ImGuiSectionDrawer::Box(float height) { _gui.Box(Place(height), Skin().box); }

bool ImGuiSectionDrawer::ButtonTransition(std::string_view title, bool wasActive, bool* isNowActive, bool forward) {
  constexpr float kStrip = 0.025f;
  // Holds the line so that the button starts at the same height as the box and covers all but the
  // strip. At a width of 200 going forward, the button takes 195 and leaves 5 of the box on the
  // right.
  const auto line = _layout.SameLine();
  {
    // The inner block ends the grey tint before the button is drawn.
    const auto grey = ColorTint({0.5f, 0.5f, 0.5f, 1});
    Box(_imGuiSizeSettings.Button.Height);
  }
  const auto part = forward ? _layout.CustomSize(0, 1 - kStrip) : _layout.CustomSize(kStrip, 1);
  return ImGuiControlsExtensions::ToggleButton(*this, title, wasActive, isNowActive);
}

void ImGuiSectionDrawer::Separator() {
  const auto& separator = _imGuiSizeSettings.Separator;
  // The extra gap is counted above and below: a height of 2 with a gap of 3 takes 8, and the line
  // is drawn 3 down.
  const Rect place = Place(separator.Height + 2 * separator.ExtraGap);
  _gui.Box({place.x, place.y + separator.ExtraGap, place.width, separator.Height}, Skin().GetStyle("separator"));
}

void ImGuiSectionDrawer::SubmenuButton(DebugSubmenu& currentSubmenu, DebugSubmenu& anotherSubmenu,
                                       std::string_view customTitle) {
  const std::string title = customTitle.empty() ? anotherSubmenu.GetMenuTitle() : std::string(customTitle);
  bool isOpen = false;
  // Only a click may write the selection. Without one, `isOpen` is false for each button whose
  // submenu is not selected, and storing that would close a submenu opened by another button. The
  // selection is a plain pointer, so the submenu has to outlive it.
  if (ButtonTransition(title, currentSubmenu.SelectedSubmenu == &anotherSubmenu, &isOpen, true)) {
    currentSubmenu.SelectedSubmenu = isOpen ? &anotherSubmenu : nullptr;
  }
}

bool ImGuiSectionDrawer::Button(std::string_view title) {
  return _gui.Button(Place(_imGuiSizeSettings.Button.Height), title, Skin().button);
}

bool ImGuiSectionDrawer::RepeatButton(std::string_view title) {
  return _gui.RepeatButton(Place(_imGuiSizeSettings.Button.Height), title);
}

bool ImGuiSectionDrawer::ToggleButton(std::string_view title, bool value) {
  const GuiStyle& style = Skin().GetStyle(value ? "buttontoggled" : "button");
  // A click flips the value and no click keeps it: true with a click gives false. The style was
  // chosen from the old value, so the new look appears when the button is next drawn.
  return value != _gui.Button(Place(_imGuiSizeSettings.Button.Height), title, style);
}

bool ImGuiSectionDrawer::CheckBox(std::string_view title, bool value) {
  const bool isBlank = title.find_first_not_of(" \t\n\r") == std::string_view::npos;
  const auto widget = _layout.BeginWidget();
  // A blank title is measured as "V", which gives the box the height of a line of text.
  const float height = Skin().label.CalcHeight(isBlank ? "V" : title, _layout.Width());
  return _gui.Toggle(_layout.Allocate(height), value, title);
}

void ImGuiSectionDrawer::Label(std::string_view text, TextAlignment alignment, bool multiline, bool bold,
                               float textSizeMultiplier) {
  const GuiStyle style = TextStyle(alignment, multiline, bold, textSizeMultiplier);
  const auto widget = _layout.BeginWidget();
  // The height of wrapped text depends on the width, so the width is asked for first, within the
  // same widget.
  _gui.Label(_layout.Allocate(style.CalcHeight(text, _layout.Width())), text, style);
}

void ImGuiSectionDrawer::LabelKeyValue(std::string_view key, std::string_view value, Color valueColorTint, bool boldKey,
                                       bool boldValue, float textSizeMultiplier) {
  constexpr float kBlanksBetween = 5;
  const GuiStyle keyStyle = TextStyle(TextAlignment::Left, false, boldKey, textSizeMultiplier);
  const GuiStyle valueStyle = TextStyle(TextAlignment::Right, false, boldValue, textSizeMultiplier);
  const Rect place = Place(std::max(keyStyle.CalcHeight(key, 0), valueStyle.CalcHeight(value, 0)));
  // Five blanks in the key's own style separate the two, so the gap grows with the text size.
  const float gap = kBlanksBetween * keyStyle.CalcWidth(" ");
  const auto [keyWidth, valueWidth] =
      ShareWidth(keyStyle.CalcWidth(key), valueStyle.CalcWidth(value), place.width - gap);

  _gui.Label({place.x, place.y, keyWidth, place.height}, key, keyStyle);
  // Created after the key is drawn, so that only the value is tinted.
  const auto tint = ColorTint(valueColorTint);
  _gui.Label({place.x + gap + keyWidth, place.y, valueWidth, place.height}, value, valueStyle);
}

std::string ImGuiSectionDrawer::TextField(std::string text, TextAlignment alignment, int maxCharacters) {
  const GuiStyle style = TextStyle(Skin().textField, alignment, false, false, 1);
  // Padding is added above and below: a text height of 16 with a padding of 3 takes 22.
  const Rect place = Place(style.CalcHeight(text, 0) + 2 * style.padding.y);
  return _gui.TextField(place, std::move(text), maxCharacters, style);
}

std::string ImGuiSectionDrawer::TextArea(std::string text, int textLinesCount, TextAlignment alignment,
                                         int maxCharacters) {
  const GuiStyle style = TextStyle(Skin().textArea, alignment, true, false, 1);
  const auto widget = _layout.BeginWidget();
  GuiStyle oneLine = style;
  // The sample is measured at a width of 0, where wrapping would have no room for a line.
  oneLine.wordWrap = false;
  // A positive count fixes the height whatever the text: three lines of 16 with a padding of 4
  // take 56. Otherwise the area follows the wrapped text.
  const float height = textLinesCount > 0 ? static_cast<float>(textLinesCount) * oneLine.CalcHeight("Aa12!", 0)
                                          : style.CalcHeight(text, _layout.Width());
  return _gui.TextField(_layout.Allocate(height + 2 * style.padding.y), std::move(text), maxCharacters, style);
}

float ImGuiSectionDrawer::Slider(float value, float min, float max, bool showValue, std::string_view valueFormat) {
  constexpr float kSliderShare = 0.7f;
  const float height = std::max(Skin().horizontalSlider.fixedHeight, Skin().horizontalSliderThumb.fixedHeight);
  const Rect place = Place(std::max(LineHeight(), height));
  // Of a place of 210 with an offset of 10, 200 is usable: the slider gets 140, the number 60 at
  // the right edge, and the offset lies between them. Without a number the slider takes the full
  // width.
  const float usable = place.width - _imGuiSizeSettings.Slider.ValueOffset;
  const Rect slider{place.x, place.y + (place.height - height) / 2, showValue ? usable * kSliderShare : place.width,
                    height};

  if (showValue) {
    const std::string text = ToString(value, valueFormat);
    const float room = usable * (1 - kSliderShare);
    // A number too wide for its room is aligned left, so that it begins at the room's edge.
    const bool fits = Skin().label.CalcWidth(text) <= room;
    _gui.Label({place.Max().x - room, place.y, room, place.height}, text,
               TextStyle(fits ? TextAlignment::Right : TextAlignment::Left));
  }
  return _gui.HorizontalSlider(slider, value, min, max);
}

int ImGuiSectionDrawer::Slider(int value, int min, int max, bool showValue) {
  const auto asFloat = static_cast<float>(value);
  // Comparing with the converted value tells whether the slider moved. 16777217 becomes 16777216
  // as a float; if that comes back, the original integer is returned untouched.
  const float moved = Slider(asFloat, static_cast<float>(min), static_cast<float>(max), showValue, "0");
  return moved == asFloat ? value : Math::RoundToInt(moved);  // A large number does not survive being a float.
}

void ImGuiSectionDrawer::ProgressBar(int value, int min, int max, bool showValue) {
  ProgressBar(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max), showValue, "0");
}

void ImGuiSectionDrawer::ProgressBar(float value, float min, float max, bool showValue, std::string_view valueFormat) {
  const auto& settings = _imGuiSizeSettings.ProgressBar;
  const GuiStyle& style = Skin().GetStyle("progressbar");
  const Rect bar = Place(LineHeight() + 2 * settings.VerticalTextOffset);
  // At the minimum nothing is filled. Above it, the fill starts from two borders, so that both its
  // ends have room: with a border of 4 and a width of 200, halfway gives 8 + 192 * 0.5 = 104.
  const float fill =
      Math::Approximately(value, min) ? 0 : Math::Lerp(2 * style.border, bar.width, Math::InverseLerp(min, max, value));
  const auto drawPart = [&](float width, Color tint) {
    // Multiplies the colour in force, so an outer tint still shows. The scope ends with each part,
    // which keeps the background's tint out of the foreground's.
    const auto scope = ColorTint(_gui.color * tint);
    _gui.Box({bar.x, bar.y, width, bar.height}, style);
  };
  constexpr float kLeastFill = 0.001f;
  drawPart(bar.width, settings.BackgroundTintColor);
  if (fill > kLeastFill) drawPart(fill, settings.ForegroundTintColor);
  if (showValue) DrawProgressValue(bar, fill, ToString(value, valueFormat));
}

void ImGuiSectionDrawer::DrawProgressValue(const Rect& bar, float fill, const std::string& text) {
  constexpr float kTextSize = 0.85f;
  const auto& settings = _imGuiSizeSettings.ProgressBar;
  const float offset = settings.LabelOffset;
  // In a bar of 200 filled to 104, a text of 30 with offsets of 5 needs 40 of the remaining 96 and
  // goes beside the fill. Filled to 180, only 20 remain, so the text goes inside, right-aligned.
  // Its tint is that of the opposite part, to stand out from what lies behind it.
  const bool fitsBeside =
      bar.width - fill > TextStyle(TextAlignment::Left, false, false, kTextSize).CalcWidth(text) + 2 * offset;
  const auto tint = ColorTint(_gui.color * (fitsBeside ? settings.ForegroundTintColor : settings.BackgroundTintColor));
  _gui.Label(fitsBeside ? Rect{bar.x + fill + offset, bar.y, bar.width - fill - offset, bar.height}
                        : Rect{bar.x, bar.y, fill - offset, bar.height},
             text, TextStyle(fitsBeside ? TextAlignment::Left : TextAlignment::Right, false, false, kTextSize));
}

void ImGuiSectionDrawer::Image(const Picture& sprite) {
  // A missing sprite takes no place at all, whereas the form with a given height keeps its place
  // empty.
  if (!sprite) return;
  const auto widget = _layout.BeginWidget();
  // The height follows the picture's proportions: a sprite of 100 by 50 in a width of 200 is drawn
  // 100 high.
  _gui.DrawTexture(_layout.Allocate(_layout.Width() * sprite->Size().y / sprite->Size().x), sprite,
                   ScaleMode::StretchToFill);
}

void ImGuiSectionDrawer::Image(const Picture& texture, ScaleMode scaleMode, float height) {
  const Rect place = Place(height);
  if (texture) _gui.DrawTexture(place, texture, scaleMode);
}

int ImGuiSectionDrawer::Dropdown(DebugSubmenu& currentSubmenu, const std::vector<std::string>& values,
                                 int selectedIndex) {
  const int id = ++_currentDropdownId;
  DropdownSubmenu& list = _dropdownSubmenu;
  // The drawer has one list for all its dropdowns, so number and address together tell whose it
  // is. The address is compared, not the contents: the caller must pass the same vector object in
  // each pass while the list is open.
  const bool matches = list.DropdownId == id && list.Source == &values;
  const bool isOpen = matches && currentSubmenu.SelectedSubmenu == &list;
  // While the list belongs to this dropdown, its index wins over the caller's, which is how a pick
  // gets back. The size is made signed before 1 is taken off, so an empty list gives -1 and then
  // 0.
  const int index =
      std::max(std::min(matches ? list.SelectedIndex : selectedIndex, static_cast<int>(values.size()) - 1), 0);
  // The list has closed since the last pass. This call still returns its index; clearing the
  // source ends the match, so later calls follow the caller's index again.
  if (matches && !isOpen) {
    list.Values.clear();
    list.Source = nullptr;
  }

  // An empty list has nothing to show, and fails here.
  if (DropdownButton(values.at(index), isOpen)) {
    currentSubmenu.SelectedSubmenu = isOpen ? nullptr : &list;
    // Numbers start at 1, so 0 matches no dropdown, and a list closed by its own button is let go
    // at once.
    list.DropdownId = isOpen ? 0 : id;
    list.SelectedIndex = index;
    list.Values = values;
    list.Source = &values;
  }
  return index;
}

bool ImGuiSectionDrawer::DropdownButton(std::string_view title, bool isDimmed) {
  const auto& settings = _imGuiSizeSettings.Dropdown;
  // The tint lasts until the function returns, so it covers the icon as well as the button.
  const auto tint = ColorTint(isDimmed ? _gui.color * settings.ActiveColor : _gui.color);
  const Rect place = Place(settings.Height);
  const bool isClicked = _gui.Button(place, title, Skin().GetStyle("dropdown"));
  if (settings.Icon) {
    const float width = settings.Icon->Size().x;
    _gui.DrawTexture({place.Max().x - width - settings.IconOffset, place.y, width, place.height}, settings.Icon,
                     ScaleMode::ScaleToFit);
  }
  return isClicked;
}

void ImGuiSectionDrawer::DropdownSubmenu::ShowContent(IImGuiControls& controls) {
  for (int i = 0; i < std::ssize(Values); ++i) {
    bool isChecked = SelectedIndex == i;
    // A click on either kind of entry closes the list. The selected entry comes back unchecked, so
    // its index is kept; another one comes back checked and becomes the index.
    if (!ImGuiControlsExtensions::CheckBox(controls, Values[i], &isChecked)) continue;
    HideThisSubmenu();
    if (isChecked) SelectedIndex = i;
  }
}

ColorTintContext ImGuiSectionDrawer::ColorTint(Color color) {
  // The exchange sets the new colour at once and keeps the former one for the end of the scope.
  // Nested tints must therefore end in reverse order.
  return ColorTintContext([&gui = _gui, original = std::exchange(_gui.color, color)] { gui.color = original; });
}

// Works on a copy of the style, so the skin shared by the other widgets is unchanged.
GuiStyle ImGuiSectionDrawer::TextStyle(GuiStyle style, TextAlignment alignment, bool multiline, bool bold,
                                       float textSizeMultiplier) {
  // Without this check, an unnamed value would fall through to right alignment below.
  if (EnumName(alignment).empty()) throw ArgumentOutOfRangeError("alignment");
  style.alignment = alignment == TextAlignment::Left     ? HorizontalAlignment::Left
                    : alignment == TextAlignment::Middle ? HorizontalAlignment::Center
                                                         : HorizontalAlignment::Right;
  style.wordWrap = multiline;
  style.isBold = bold;
  // Rounded to a whole size: 20 at 0.85 gives 17.
  style.fontSize = Math::RoundToInt(static_cast<float>(style.fontSize) * textSizeMultiplier);
  return style;
}

GuiStyle ImGuiSectionDrawer::TextStyle(TextAlignment alignment, bool multiline, bool bold,
                                       float textSizeMultiplier) const {
  return TextStyle(Skin().label, alignment, multiline, bold, textSizeMultiplier);
}

// The widget ends on return, but the place is a plain value and can still be drawn in afterwards.
Rect ImGuiSectionDrawer::Place(float height) {
  const auto widget = _layout.BeginWidget();
  return _layout.Allocate(height);
}

}  // namespace Quillfen::DebugMenu::Implementation
