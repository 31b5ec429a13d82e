#pragma once

#include <functional>
#include <string_view>

namespace Engine {

class TypeRegistry;

/// The template that a run begins with.
inline constexpr std::string_view kFirstScene = "FirstScene";

/// Runs the game in a window until it is closed, and answers the exit status. Whatever keeps it from starting is told
/// in one line on standard error.
int RunInWindow(int argc, char** argv, std::function<void(TypeRegistry&)> registerTypes, bool isDevelopmentBuild);

}  // namespace Engine
