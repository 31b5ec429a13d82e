#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"
#include "framework/Framework.h"
#include "framework/registry/AbstractContext.h"
#include "shell/navigation/IRootStateHandler.h"
#include "support/VirtualHost.h"

namespace Feature::Implementations::Main {
class ApplicationEntryPoint;
}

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

  /// Null during a transition.
  Feature::StateBase<>* RunningState() const;
  /// The class name of the root state that runs; empty during a transition.
  std::string State() const;
  /// Throws `CommandError` if that state does not come to run.
  void Until(std::string_view state);

  // These wait for the first frame, in which the services are composed.
  Quillfen::LocatorContext::AbstractContext& Context();
  Feature::Main::API::IRootStateHandler& Navigation();
  template <typename T>
  T& Service() {
    return Context().Require<T>();
  }

 private:
  Feature::Implementations::Main::ApplicationEntryPoint& StartedEntryPoint();

  Engine::Ref<Feature::Implementations::Main::ApplicationEntryPoint> _entryPoint;
};

}  // namespace Testing
