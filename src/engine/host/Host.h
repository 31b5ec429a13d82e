#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"

namespace Engine {

class TypeRegistry;

/// The template that a run begins with.
inline constexpr std::string_view kFirstScene = "FirstScene";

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

/// Runs the game in a window until it is closed, and answers the exit status. Whatever keeps it from starting is told
/// in one line on standard error.
int RunInWindow(int argc, char** argv, std::function<void(TypeRegistry&)> registerTypes, bool isDevelopmentBuild);

}  // namespace Engine
