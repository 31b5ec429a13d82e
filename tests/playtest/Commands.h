#pragma once

#include <string_view>

namespace Testing {

class Playtest;

/// Carries out one line of a script; a blank one does nothing.
void RunCommand(Playtest& game, std::string_view line);

}  // namespace Testing
