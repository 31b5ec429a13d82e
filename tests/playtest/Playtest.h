#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"
#include "support/VirtualHost.h"

namespace Testing {

/// A command of a script that could not be carried out.
struct CommandError : Engine::Error {
  using Error::Error;
};

/// The whole game on the virtual host, from its first scene, driven by the commands of a script.
class Playtest : public VirtualHost {
 public:
  explicit Playtest(HostSetup setup = {});

  /// One command a line; "#" starts a comment. Throws `CommandError`, naming the line, at the first that fails.
  void Run(std::string_view script);
  void Run(std::istream& script);
};

}  // namespace Testing
