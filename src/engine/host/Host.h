#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetKey.h"
#include "engine/core/Errors.h"
#include "engine/render/Window.h"

namespace Engine {

class TypeRegistry;

/// The template that a run begins with.
inline constexpr AssetKey<ObjectTemplate> kFirstScene{"FirstScene"};

/// Content that a run refuses to start with.
struct BrokenContentError : ContentError {
  explicit BrokenContentError(std::vector<std::string> faults);

  /// One line for each, naming the file, the place in it and what to do.
  std::vector<std::string> faults;
};

/// Reads the whole content of the run, before its first screen, and throws a `BrokenContentError` if it has faults.
/// Nothing is drawn meanwhile, so no picture is made.
void RefuseBrokenContent();
/// Writes each fault to the log as an error of its own.
void Report(const BrokenContentError& error);

/// Shows a message with a title and one button, and returns once the button is pressed.
using MessageBox = std::function<void(const std::string& title, const std::string& message)>;
/// In a window of its own, with SDL's plain message box, the message as `FitInMessageBox` makes it.
void ShowMessageBox(const std::string& title, const std::string& message);
/// SDL's box neither wraps nor scrolls, and grows past the screen's edges with a long message, its button with it. So
/// a line is broken between words to fit the box's width, and what does not fit its height gives way to a row that
/// tells of it; it is on standard error.
std::string FitInMessageBox(std::string_view message);

/// How a start that is refused is told besides on standard error, as a game started from a desktop's launcher has
/// none to be seen.
struct RefusalBox {
  /// Whether the game's window would have been seen, and the box with it.
  std::function<bool()> isSeen = Window::WouldBeSeen;
  MessageBox show = ShowMessageBox;
};

/// Runs the game in a window until it is closed, and answers the exit status. Whatever keeps it from starting is told
/// on standard error, one line for each fault; and where its window would have been seen, also in a box titled with
/// the game's name, before the exit. The box is shown from a process of its own: SIGINT, SIGTERM and SIGHUP take it
/// down and end the game, as its button does.
int RunInWindow(int argc, char** argv, std::function<void(TypeRegistry&)> registerTypes, bool isDevelopmentBuild,
                const RefusalBox& refusalBox = {});

}  // namespace Engine
