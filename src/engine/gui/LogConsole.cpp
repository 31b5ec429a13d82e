/*
 * Keeps the newest log lines and draws them as a panel or, while it is closed, as an error count
 * that can be clicked. The observer made in `OnCreate` hands lines to `Add`, and `OnGui` reads
 * them back in its pass; the mutex guards the lines and the count between the two.
 */
#include "engine/gui/LogConsole.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace Engine {
namespace {

constexpr std::size_t kMostLines = 100;
constexpr std::size_t kLongestLine = 1000;
constexpr float kShareOfScreen = 0.45f;

Color ColorOf(LogKind kind) {
  return *Color::Parse(kind == LogKind::Message ? "white" : kind == LogKind::Warning ? "action" : "enemy");
}

}  // namespace

void LogConsole::Describe(Fields& fields) {
  GuiRenderer::Describe(fields);
  fields("skin", _skin).Required();
}

void LogConsole::OnCreate() {
  _observer.emplace([this](LogKind kind, std::string_view text) { Add(kind, text); });
}

void LogConsole::Add(LogKind kind, std::string_view text) {
  const std::scoped_lock lock(_mutex);
  // The newest line is at the front, so the oldest is the one dropped from the back.
  _lines.push_front({kind, std::string(text.substr(0, kLongestLine))});
  if (_lines.size() > kMostLines) _lines.pop_back();
  // Goes by the order of `LogKind`: a kind declared after `Error` counts as an error too.
  if (kind >= LogKind::Error) ++_unseenErrors;
}

void LogConsole::OnGui(Gui& gui) {
  if (Input::GetKeyDown(Key::BackQuote)) _isOpen = !_isOpen;
  // `DrawLines` walks `_lines` without locking, so the lock is taken before it is called. The
  // mutex is not recursive: nothing under it may call `Add`.
  const std::scoped_lock lock(_mutex);
  if (_isOpen) {
    _unseenErrors = 0;
    DrawLines(gui);
  } else if (_unseenErrors > 0) {
    const std::string note = Format("Errors: {0}", _unseenErrors);
    const Vector2 size{_skin->button.CalcWidth(note), _skin->button.CalcHeight(note, 0)};
    gui.color = ColorOf(LogKind::Error);
    _isOpen = gui.Button(Rect::FromCorners(Screen::Size() - size, Screen::Size()), note, _skin->button);
  }
}

void LogConsole::DrawLines(Gui& gui) const {
  const Rect panel = Rect::FromCorners({0, Screen::Size().y * (1 - kShareOfScreen)}, Screen::Size());
  // A copy, so that the wrapping set here does not reach the skin that others share.
  GuiStyle style = _skin->GetStyle("monitor");
  style.wordWrap = true;
  gui.Box(panel, _skin->box);

  float top = panel.Max().y;
  for (const Line& line : _lines) {
    const float height = style.CalcHeight(line.text, panel.width);
    top -= height;
    // Lines are stacked upwards from the bottom edge, newest first. The first that does not fit
    // whole ends the list, even if an older, shorter one would fit.
    if (top < panel.y) break;
    gui.color = ColorOf(line.kind);
    gui.Label({0, top, panel.width, height}, line.text, style);
  }
}

}  // namespace Engine
