#pragma once

#include <utility>
#include <vector>

#include "debug/menu/IImGuiControls.h"
#include "debug/menu/ImGuiSizeSettings.h"

namespace Quillfen::DebugMenu::Implementation {

using DrawWidgetContext = ImGuiScope;
using SameLineContext = ImGuiScope;
using CustomSizeContext = ImGuiScope;

/// Hands out the places of one column's widgets, from the top down.
class ImGuiColumnLayout {
 public:
  ImGuiColumnLayout(const ImGuiSizeSettings::SectionSettings& gaps, Engine::Rect rect) : _gaps(gaps), _rect(rect) {}

  void Reset(Engine::Rect rect);
  /// Keeps room for a scroll bar.
  void SetRightSideOffset(float offset) { _rightSideOffset = offset; }

  const Engine::Rect& OriginallyProvidedRect() const { return _rect; }
  float ContentHeight() const { return _currentContentHeight; }
  /// What the content has covered, with its bottom padding.
  Engine::Rect CurrentContentRect() const;
  Engine::Rect DesiredContentRect() const { return {_rect.x, _rect.y, _rect.width - _rightSideOffset, _rect.height}; }
  /// Where a finger is on the column.
  Engine::Rect InputContentRect() const;

  /// Every widget takes its places within one of these.
  DrawWidgetContext BeginWidget();
  Engine::Rect Allocate(float height);
  float Width() { return Allocate(0).width; }

  SameLineContext SameLine();
  MultiWidgetRowContext MultiWidgetRow(int count);
  /// Narrows the places to a part, from 0 to 1, of what they would be.
  CustomSizeContext CustomSize(float from, float to);

 private:
  float NextWidgetGap() const;
  void MoveToNextLine();
  void LockLine();
  void UnlockLine();

  const ImGuiSizeSettings::SectionSettings& _gaps;
  Engine::Rect _rect;
  float _rightSideOffset = 0;
  float _currentContentHeight = 0;
  /// On a shared line, the tallest so far.
  float _lastWidgetHeight = 0;
  int _sameLineLocks = 0;
  int _multiWidgetRowCount = 0;
  int _multiWidgetRowCurrent = 0;
  std::vector<std::pair<float, float>> _customSizeStack;
};

}  // namespace Quillfen::DebugMenu::Implementation
