#include "playtest/Playtest.h"

#include <sstream>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Format.h"
#include "engine/host/Host.h"
#include "playtest/Commands.h"
#include "shell/entry/GameTypes.h"

namespace Testing {
namespace {

HostSetup WithGameTypes(HostSetup setup) {
  setup.registerTypes = Cogspire::RegisterGameTypes;
  return setup;
}

}  // namespace

Playtest::Playtest(HostSetup setup) : VirtualHost(WithGameTypes(std::move(setup))) {
  Engine::Instantiate(Engine::LoadAsset<Engine::ObjectTemplate>(Engine::kFirstScene));
}

void Playtest::Run(std::string_view script) {
  std::istringstream lines{std::string(script)};
  Run(lines);
}

void Playtest::Run(std::istream& script) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      RunCommand(*this, std::string_view(line).substr(0, line.find('#')));
    } catch (const std::exception& error) {
      throw CommandError(Engine::Format("line {0}: {1}: {2}", number, line, error.what()));
    }
  }
}

}  // namespace Testing
