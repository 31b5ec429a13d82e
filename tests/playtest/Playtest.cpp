/*
 * Boots the whole game on the virtual host by instantiating the entry point from the first scene,
 * and then follows it through its controller. Until that controller exists, the state queries
 * report nothing, while access to the services waits for it. A script is run line by line, and the
 * first failure ends it.
 */
#include "playtest/Playtest.h"

#include <sstream>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Format.h"
#include "engine/host/Host.h"
#include "playtest/Commands.h"
#include "shell/entry/ApplicationEntryPoint.h"
#include "shell/entry/GameTypes.h"

namespace Testing {

using Feature::Implementations::Main::ApplicationEntryPoint;

namespace {

HostSetup WithGameTypes(HostSetup setup) {
  // Replaces whatever the caller has set. It has to happen before the base class is constructed,
  // as that is what receives the setup.
  setup.registerTypes = Cogspire::RegisterGameTypes;
  return setup;
}

}  // namespace

Playtest::Playtest(HostSetup setup) : VirtualHost(WithGameTypes(setup)) {
  // Comes before the first scene is loaded, so that broken content stops the start and not some
  // later screen.
  if (setup.checksContent) Engine::RefuseBrokenContent();
  _entryPoint =
      Engine::Instantiate<ApplicationEntryPoint>(Engine::LoadAsset<Engine::ObjectTemplate>(Engine::kFirstScene));
}

Feature::StateBase<>* Playtest::RunningState() const {
  return _entryPoint->Controller() ? _entryPoint->Controller()->RunningState() : nullptr;
}

std::string Playtest::State() const {
  const auto* state = RunningState();
  // Dereferencing the pointer makes `typeid` name the concrete state, not the base class.
  return state ? Engine::TypeName(typeid(*state)) : "";
}

void Playtest::Until(std::string_view state) {
  if (WaitUntil([&] { return State() == state; })) return;
  throw CommandError(Engine::Format("{0} did not come; the game is in \"{1}\"", state, State()));
}

Quillfen::LocatorContext::AbstractContext& Playtest::Context() { return *StartedEntryPoint().Context(); }
Feature::Main::API::IRootStateHandler& Playtest::Navigation() { return *StartedEntryPoint().Controller(); }

ApplicationEntryPoint& Playtest::StartedEntryPoint() {
  if (!WaitUntil([this] { return _entryPoint->Controller() != nullptr; })) throw CommandError("the game did not start");
  return *_entryPoint;
}

void Playtest::Run(std::string_view script) {
  std::istringstream lines{std::string(script)};
  Run(lines);
}

void Playtest::Run(std::istream& script) {
  std::string line;
  // Blank lines and comments are counted too, so the number matches the line in the script.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      // Without a "#", `find` returns `npos` and `substr` keeps the whole line.
      RunCommand(*this, std::string_view(line).substr(0, line.find('#')));
    } catch (const std::exception& error) {
      throw CommandError(Engine::Format("line {0}: {1}: {2}", number, line, error.what()));
    }
  }
}

}  // namespace Testing
