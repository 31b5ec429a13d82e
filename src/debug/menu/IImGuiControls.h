#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "debug/menu/DebugSubmenu.h"
#include "engine/gui/Gui.h"

namespace Quillfen::DebugMenu {

enum class TextAlignment { Left, Middle, Right };

/// Undoes something at the end of the caller's block.
class [[nodiscard]] ImGuiScope {
 public:
  explicit ImGuiScope(std::function<void()> undo) : _undo(std::move(undo)) {}
  ImGuiScope(const ImGuiScope&) = delete;
  ImGuiScope& operator=(const ImGuiScope&) = delete;
  ~ImGuiScope() { _undo(); }

 private:
  std::function<void()> _undo;
};

using ColorTintContext = ImGuiScope;
using MultiWidgetRowContext = ImGuiScope;

/// The widgets of a debug submenu. Each takes the next free place of the column, and answers its new value at once.
class IImGuiControls {
 public:
  using Picture = std::shared_ptr<Engine::Sprite>;

  virtual void Separator() = 0;
  virtual void EmptySpace(float height = 0) = 0;
  /// Opens and closes the other submenu next to the current one. Without a title it shows the other's own.
  virtual void SubmenuButton(DebugSubmenu& currentSubmenu, DebugSubmenu& anotherSubmenu,
                             std::string_view customTitle = {}) = 0;
  virtual bool Button(std::string_view title) = 0;
  /// True for as long as it is held.
  virtual bool RepeatButton(std::string_view title) = 0;
  virtual bool ToggleButton(std::string_view title, bool value) = 0;
  virtual bool CheckBox(std::string_view title, bool value) = 0;
  virtual void Label(std::string_view text, TextAlignment alignment = TextAlignment::Left, bool multiline = false,
                     bool bold = false, float textSizeMultiplier = 1) = 0;
  void LabelKeyValue(std::string_view key, std::string_view value, bool boldKey = false, bool boldValue = false,
                     float textSizeMultiplier = 1) {
    LabelKeyValue(key, value, Engine::Color::White(), boldKey, boldValue, textSizeMultiplier);
  }
  virtual void LabelKeyValue(std::string_view key, std::string_view value, Engine::Color valueColorTint,
                             bool boldKey = false, bool boldValue = false, float textSizeMultiplier = 1) = 0;
  virtual std::string TextField(std::string text, TextAlignment alignment = TextAlignment::Left,
                                int maxCharacters = -1) = 0;
  /// Without a count of lines it is as high as its text.
  virtual std::string TextArea(std::string text, int textLinesCount = -1, TextAlignment alignment = TextAlignment::Left,
                               int maxCharacters = -1) = 0;
  virtual float Slider(float value, float min, float max, bool showValue = true,
                       std::string_view valueFormat = "0.000") = 0;
  virtual int Slider(int value, int min, int max, bool showValue = true) = 0;
  virtual void ProgressBar(int value, int min, int max, bool showValue = true) = 0;
  virtual void ProgressBar(float value, float min, float max, bool showValue = true,
                           std::string_view valueFormat = "0.##") = 0;
  /// At the full width, keeping its shape.
  virtual void Image(const Picture& sprite) = 0;
  virtual void Image(const Picture& texture, Engine::ScaleMode scaleMode, float height) = 0;
  /// Pass the very same list on every frame: that is how its open column is recognised.
  virtual int Dropdown(DebugSubmenu& currentSubmenu, const std::vector<std::string>& values, int selectedIndex) = 0;
  /// Replaces the colour of everything drawn within the scope.
  virtual ColorTintContext ColorTint(Engine::Color color) = 0;
  /// Within the scope, widgets stand side by side, this many to a line.
  virtual MultiWidgetRowContext MultiWidgetRow(int count) = 0;

 protected:
  ~IImGuiControls() = default;
};

}  // namespace Quillfen::DebugMenu
