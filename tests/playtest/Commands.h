#pragma once

#include <string>
#include <string_view>

namespace Testing {

class Playtest;

/// Carries out one line of a script; a blank one does nothing.
void RunCommand(Playtest& game, std::string_view line);

/// Every command that `RunCommand` carries out, with its arguments and what it does, for the program's help.
std::string ScriptHelp();

}  // namespace Testing
