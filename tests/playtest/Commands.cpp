#include "playtest/Commands.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/core/Format.h"
#include "engine/render/Graphics.h"
#include "playtest/Playtest.h"

namespace Testing {
namespace {

/// The words of a command that have not been taken yet.
class Words {
 public:
  explicit Words(std::string_view text) : _rest(text) { Trim(); }

  bool IsEmpty() const { return _rest.empty(); }

  std::string_view Next() { return Take(_rest.find_first_of(kBlanks)); }
  /// Everything that is left, blanks included.
  std::string_view Rest() { return Take(_rest.size()); }

  double Number() {
    const std::string_view word = Next();
    double number = 0;
    if (std::from_chars(word.begin(), word.end(), number).ptr != word.end()) {
      throw CommandError(Engine::Format("\"{0}\" is not a number", word));
    }
    return number;
  }
  int Integer() { return Engine::Math::RoundToInt(Number()); }

 private:
  static constexpr std::string_view kBlanks = " \t\r";

  std::string_view Take(std::size_t length) {
    if (_rest.empty()) throw CommandError("an argument is missing");
    const std::string_view taken = _rest.substr(0, length);
    _rest.remove_prefix(taken.size());
    Trim();
    return taken;
  }

  void Trim() {
    _rest.remove_prefix(std::min(_rest.find_first_not_of(kBlanks), _rest.size()));
    _rest = _rest.substr(0, _rest.find_last_not_of(kBlanks) + 1);
  }

  std::string_view _rest;
};

const std::map<std::string_view, void (*)(Playtest&, Words&)> kCommands = {
    {"wait", [](Playtest& game, Words& words) { game.Wait(words.Number()); }},
    {"screenshot", [](Playtest&, Words& words) { Engine::Graphics::Current().SaveScreenshot(words.Rest()); }},
    {"pause", [](Playtest& game, Words&) { game.Pause(); }},
    {"resume", [](Playtest& game, Words&) { game.Resume(); }},
};

}  // namespace

void RunCommand(Playtest& game, std::string_view line) {
  Words words(line);
  if (words.IsEmpty()) return;
  const auto command = kCommands.find(words.Next());
  if (command == kCommands.end()) throw CommandError("there is no such command");
  command->second(game, words);
  if (!words.IsEmpty()) throw CommandError("there are too many arguments");
}

}  // namespace Testing
