/*
 * Stacks widget places down a column by moving one running height, `_currentContentHeight`, past
 * gaps and widgets. BeginWidget adds the gap, Allocate hands out a place and moves the height past
 * it, and the widget's scope records how much was used. While a line is locked, that scope puts
 * the height back to the top of the line, and the last unlock moves it past the tallest widget.
 */
#include "debug/menu/ImGuiColumnLayout.h"

namespace Quillfen::DebugMenu::Implementation {

using Engine::Rect;

// Locks, rows and custom sizes stay as they are, so their scopes must have ended before this. The
// right side offset has to be set again afterwards.
void ImGuiColumnLayout::Reset(Rect rect) {
  _rect = rect;
  _rightSideOffset = _currentContentHeight = _lastWidgetHeight = 0;
}

Rect ImGuiColumnLayout::CurrentContentRect() const {
  return {_rect.x, _rect.y, _rect.width - _rightSideOffset, _currentContentHeight + _gaps.InnerGap};
}

Rect ImGuiColumnLayout::InputContentRect() const {
  return {_rect.x, _rect.y, _rect.width, std::min(CurrentContentRect().height, _rect.height)};
}

DrawWidgetContext ImGuiColumnLayout::BeginWidget() {
  // The wrap waits for the next widget, so a row that is just full adds no empty line when it
  // ends.
  if (_multiWidgetRowCount > 0 && _multiWidgetRowCurrent >= _multiWidgetRowCount) {
    MoveToNextLine();
    _multiWidgetRowCurrent -= _multiWidgetRowCount;
  }
  const float lineTop = _currentContentHeight;
  _currentContentHeight += NextWidgetGap();

  return DrawWidgetContext([this, lineTop, widgetTop = _currentContentHeight] {
    const float used = _currentContentHeight - widgetTop;
    _lastWidgetHeight = _sameLineLocks > 0 ? std::max(_lastWidgetHeight, used) : used;
    if (_sameLineLocks > 0) _currentContentHeight = lineTop;
    if (_multiWidgetRowCount > 0) ++_multiWidgetRowCurrent;
  });
}

Rect ImGuiColumnLayout::Allocate(float height) {
  float left = _rect.x + _gaps.InnerGap;
  float width = _rect.width - _rightSideOffset - 2 * _gaps.InnerGap;
  if (_multiWidgetRowCount > 0) {
    // With a column of 230, gaps of 10 and two widgets, 210 becomes (210 + 10) / 2 - 10 = 100, and
    // the second widget starts 110 further right.
    width = (width + _gaps.InnerGap) / static_cast<float>(_multiWidgetRowCount) - _gaps.InnerGap;
    left += (width + _gaps.InnerGap) * static_cast<float>(_multiWidgetRowCurrent);
  }
  for (const auto& [from, to] : _customSizeStack) {
    // Moves by the width before it is narrowed. Sizes nest: 0.5 to 1 of 200, then 0 to 0.5 of
    // that, leaves 50 starting at 100.
    left += width * Engine::Math::Clamp01(from);
    width *= Engine::Math::Clamp01(to) - Engine::Math::Clamp01(from);
  }
  const Rect place{left, _rect.y + _currentContentHeight, width, height};
  _currentContentHeight += height;
  return place;
}

SameLineContext ImGuiColumnLayout::SameLine() {
  LockLine();
  return SameLineContext([this] { UnlockLine(); });
}

MultiWidgetRowContext ImGuiColumnLayout::MultiWidgetRow(int count) {
  _multiWidgetRowCount = count;
  _multiWidgetRowCurrent = 0;
  LockLine();
  return MultiWidgetRowContext([this] {
    _multiWidgetRowCount = _multiWidgetRowCurrent = 0;
    UnlockLine();
  });
}

CustomSizeContext ImGuiColumnLayout::CustomSize(float from, float to) {
  _customSizeStack.emplace_back(from, to);
  return CustomSizeContext([this] { _customSizeStack.pop_back(); });
}

float ImGuiColumnLayout::NextWidgetGap() const {
  constexpr float kNothingYet = 0.001f;
  return _currentContentHeight < kNothingYet ? _gaps.InnerGap : _gaps.WidgetsOffset;
}

void ImGuiColumnLayout::MoveToNextLine() {
  // From 50, a gap of 4 and a tallest widget of 20 lead to 74, just as for a widget alone on its
  // line.
  _currentContentHeight += NextWidgetGap() + std::exchange(_lastWidgetHeight, 0);
}

void ImGuiColumnLayout::LockLine() {
  _lastWidgetHeight = 0;
  ++_sameLineLocks;
}

void ImGuiColumnLayout::UnlockLine() {
  if (--_sameLineLocks <= 0) MoveToNextLine();
}

}  // namespace Quillfen::DebugMenu::Implementation
