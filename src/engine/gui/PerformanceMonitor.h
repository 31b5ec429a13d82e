/*
 * Declares an overlay whose modules can be switched on and off one by one, by content or by code.
 */
#pragma once

#include "engine/gui/Gui.h"

namespace Engine {

/// Figures about the running game, in the top right corner.
class PerformanceMonitor final : public GuiRenderer {
 public:
  // The values index both `_isShown` and `_lines`, so a new module needs both arrays to grow.
  enum class Module { FrameRate, Memory, AdvancedInformation };

  void SetShown(Module module, bool isShown) { _isShown[static_cast<std::size_t>(module)] = isShown; }
  bool IsShown(Module module) const { return _isShown[static_cast<std::size_t>(module)]; }

 private:
  void Describe(Fields& fields) override;
  void OnGui(Gui& gui) override;
  void Measure();

  std::shared_ptr<GuiSkin> _skin;
  std::array<bool, 3> _isShown{true, true, true};

  // Kept between refreshes; empty until the first one.
  std::array<std::string, 3> _lines;
  float _seconds = 0;
  float _longestFrame = 0;
  int _frames = 0;
};

}  // namespace Engine
