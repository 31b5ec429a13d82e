#pragma once

#include "debug/menu/ImGuiColumnLayout.h"

namespace Quillfen::DebugMenu::Implementation {

/// Draws one column's widgets with the engine's immediate-mode GUI.
class ImGuiSectionDrawer final : public IImGuiControls {
 public:
  ImGuiSectionDrawer(Engine::Gui& gui, const ImGuiSizeSettings& imGuiSizeSettings, Engine::Rect rect);

  /// Before every pass.
  void Reset(Engine::Rect rect);
  ImGuiColumnLayout& Layout() { return _layout; }

  /// Behind what follows; it takes no place.
  void Background(float height);
  void Box(float height);
  /// A toggle button with a grey strip on the side that it leads to. Answers whether it was clicked.
  bool ButtonTransition(std::string_view title, bool wasActive, bool* isNowActive, bool forward);

  void Separator() override;
  void EmptySpace(float height) override { Place(height); }
  void SubmenuButton(DebugSubmenu& currentSubmenu, DebugSubmenu& anotherSubmenu, std::string_view customTitle) override;
  bool Button(std::string_view title) override;
  bool RepeatButton(std::string_view title) override;
  bool ToggleButton(std::string_view title, bool value) override;
  bool CheckBox(std::string_view title, bool value) override;
  void Label(std::string_view text, TextAlignment alignment, bool multiline, bool bold,
             float textSizeMultiplier) override;
  void LabelKeyValue(std::string_view key, std::string_view value, Engine::Color valueColorTint, bool boldKey,
                     bool boldValue, float textSizeMultiplier) override;
  std::string TextField(std::string text, TextAlignment alignment, int maxCharacters) override;
  std::string TextArea(std::string text, int textLinesCount, TextAlignment alignment, int maxCharacters) override;
  float Slider(float value, float min, float max, bool showValue, std::string_view valueFormat) override;
  int Slider(int value, int min, int max, bool showValue) override;
  void ProgressBar(int value, int min, int max, bool showValue) override;
  void ProgressBar(float value, float min, float max, bool showValue, std::string_view valueFormat) override;
  void Image(const Picture& sprite) override;
  void Image(const Picture& texture, Engine::ScaleMode scaleMode, float height) override;
  int Dropdown(DebugSubmenu& currentSubmenu, const std::vector<std::string>& values, int selectedIndex) override;
  ColorTintContext ColorTint(Engine::Color color) override;
  MultiWidgetRowContext MultiWidgetRow(int count) override { return _layout.MultiWidgetRow(count); }

 private:
  /// The column that a dropdown opens.
  class DropdownSubmenu final : public DebugSubmenu {
   public:
    void ShowContent(IImGuiControls& controls) override;

    int DropdownId = 0;
    int SelectedIndex = 0;
    /// A copy, since the list's owner may end while it is open; `Source` only serves to recognise the list.
    std::vector<std::string> Values;
    const void* Source = nullptr;
  };

  static Engine::GuiStyle TextStyle(Engine::GuiStyle style, TextAlignment alignment, bool multiline, bool bold,
                                    float textSizeMultiplier);
  Engine::GuiStyle TextStyle(TextAlignment alignment, bool multiline = false, bool bold = false,
                             float textSizeMultiplier = 1) const;
  Engine::GuiSkin& Skin() const { return *_gui.skin; }
  /// The place of a widget that needs just one.
  Engine::Rect Place(float height);
  float LineHeight() const { return Skin().label.CalcHeight("V", 0); }
  void DrawProgressValue(const Engine::Rect& bar, float fill, const std::string& text);
  bool DropdownButton(std::string_view title, bool isDimmed);

  Engine::Gui& _gui;
  const ImGuiSizeSettings& _imGuiSizeSettings;
  ImGuiColumnLayout _layout;
  DropdownSubmenu _dropdownSubmenu;
  int _currentDropdownId = 0;
};

}  // namespace Quillfen::DebugMenu::Implementation
