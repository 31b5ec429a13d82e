/*
 * Names the style and skin fields to `Fields` and measures text for widgets that are sized by it.
 * Both measurements start from `GetTextStyle`, so a style's font size and weight reach them alike,
 * and both add the padding on two sides.
 */
#include "engine/gui/GuiSkin.h"

#include "engine/assets/Fields.h"

namespace Engine {

void GuiStyle::Describe(Fields& fields) {
  fields("background", background);
  fields("rim", rim);
  fields("textColor", textColor);
  fields("fontSize", fontSize);
  fields("bold", isBold);
  fields("wordWrap", wordWrap);
  fields("alignment", alignment);
  fields("padding", padding);
  fields("border", border);
  fields("fixedHeight", fixedHeight);
}

float GuiStyle::CalcWidth(std::string_view text) const {
  TextStyle style = GetTextStyle();
  // Turned off in this copy only, so a style that wraps is still measured on one line.
  style.wrap = false;
  // A line is measured without its trailing blanks, so a blank is measured by the room it makes.
  const float width = text == " " ? TextLayout::Measure("i i", style, 0).x - TextLayout::Measure("ii", style, 0).x
                                  : TextLayout::Measure(text, style, 0).x;
  return width + 2 * padding.x;
}

// Empty text is measured as "V", so that an empty widget keeps the height of a line. With a width
// of 100 and a padding of {4, 2}, the text gets 92 to wrap in and 4 is added to its height.
float GuiStyle::CalcHeight(std::string_view text, float width) const {
  return TextLayout::Measure(text.empty() ? "V" : text, GetTextStyle(), width - 2 * padding.x).y + 2 * padding.y;
}

TextStyle GuiStyle::GetTextStyle() const {
  return {.size = static_cast<float>(fontSize),
          .bold = isBold,
          .horizontal = alignment,
          .wrap = wordWrap,
          .colorTags = false};
}

void GuiSkin::Describe(Fields& fields) {
  fields("label", label);
  fields("box", box);
  fields("button", button);
  fields("toggle", toggle);
  fields("textField", textField);
  fields("textArea", textArea);
  fields("horizontalSlider", horizontalSlider);
  fields("horizontalSliderThumb", horizontalSliderThumb);
  fields("customStyles", customStyles);
}

GuiStyle& GuiSkin::GetStyle(const std::string& name) {
  // Custom styles are looked up first, so one that is named "button" hides the built-in one.
  const auto custom = customStyles.find(name);
  if (custom != customStyles.end()) return custom->second;
  return name == "button" ? button : label;
}

}  // namespace Engine
