#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/render/TextLayout.h"

namespace Engine {

/// The look of one kind of immediate-mode widget: a flat box with a rim, and its text.
struct GuiStyle {
  void Describe(Fields& fields);

  /// On one line, padding included.
  float CalcWidth(std::string_view text) const;
  /// In a place of that width, padding included.
  float CalcHeight(std::string_view text, float width) const;
  TextStyle GetTextStyle() const;

  Color background = Color::Clear();
  Color rim = Color::Clear();
  Color textColor;
  int fontSize = 16;
  bool isBold = false;
  bool wordWrap = false;
  HorizontalAlignment alignment = HorizontalAlignment::Left;
  /// On each side.
  Vector2 padding;
  /// The width of the rim.
  float border = 0;
  float fixedHeight = 0;
};

struct GuiSkin final : Asset {
  void Describe(Fields& fields) override;

  /// A custom style or "button"; the label's for a name that the skin lacks.
  GuiStyle& GetStyle(const std::string& name);

  GuiStyle label;
  GuiStyle box;
  GuiStyle button;
  GuiStyle toggle;
  GuiStyle textField;
  GuiStyle textArea;
  GuiStyle horizontalSlider;
  GuiStyle horizontalSliderThumb;
  std::map<std::string, GuiStyle> customStyles;
};

}  // namespace Engine
