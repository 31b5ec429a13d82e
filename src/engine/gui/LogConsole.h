#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"
#include "engine/gui/Gui.h"

namespace Engine {

/// The last lines of the engine's log, over the lower part of the screen. The back-quote key opens and closes it; while
/// it is closed, a note in the corner counts the errors that have not been seen.
class LogConsole final : public GuiRenderer {
 private:
  struct Line {
    LogKind kind;
    std::string text;
  };

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnGui(Gui& gui) override;
  void Add(LogKind kind, std::string_view text);
  void DrawLines(Gui& gui) const;

  std::shared_ptr<GuiSkin> _skin;
  bool _isOpen = false;

  std::mutex _mutex;
  std::deque<Line> _lines;
  int _unseenErrors = 0;
  std::optional<Log::Observer> _observer;
};

}  // namespace Engine
