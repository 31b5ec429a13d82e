/*
 * Turns one line of a script into calls on the game. A table pairs the name and the help text of a
 * command with a function that gets the game and the words not read yet. The runner looks up the
 * first word, calls the function and then refuses any words left over, so a function has to take
 * all the arguments that it accepts. Bad input is reported by throwing `CommandError`.
 */
#include "playtest/Commands.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "playtest/Fight.h"
#include "playtest/Monkey.h"
#include "playtest/Play.h"
#include "playtest/Playtest.h"
#include "support/Interface.h"

namespace Testing {
namespace {

/// The words of a command that have not been taken yet.
class Words {
 public:
  explicit Words(std::string_view text) : _rest(text) { Trim(); }

  bool IsEmpty() const { return _rest.empty(); }

  // Behind the last word there is no blank, so the length is `npos`, which `Take` cuts down to
  // what is left.
  std::string_view Next() { return Take(_rest.find_first_of(kBlanks)); }
  /// Everything that is left, blanks included.
  std::string_view Rest() { return Take(_rest.size()); }

  double Number() {
    const std::string_view word = Next();
    double number = 0;
    // The whole word has to be used up: "12x" stops the parser at the x and is refused, not read
    // as 12.
    if (std::from_chars(word.begin(), word.end(), number).ptr != word.end()) {
      throw CommandError(Engine::Format("\"{0}\" is not a number", word));
    }
    return number;
  }
  // Rounds to the nearest whole number, so "2.7" counts as 3.
  int Integer() { return Engine::Math::RoundToInt(Number()); }

 private:
  static constexpr std::string_view kBlanks = " \t\r";

  std::string_view Take(std::size_t length) {
    // Missing arguments are caught here for all commands, so one that can do without an argument
    // has to ask `IsEmpty` first.
    if (_rest.empty()) throw CommandError("an argument is missing");
    const std::string_view taken = _rest.substr(0, length);
    _rest.remove_prefix(taken.size());
    Trim();
    return taken;
  }

  // Keeps `IsEmpty` honest when only blanks remain. Then both searches find nothing: the minimum
  // keeps the prefix within the text, and `npos` + 1 wraps round to 0, which leaves an empty view.
  void Trim() {
    _rest.remove_prefix(std::min(_rest.find_first_not_of(kBlanks), _rest.size()));
    _rest = _rest.substr(0, _rest.find_last_not_of(kBlanks) + 1);
  }

  // A view into the caller's line, without blanks at either end. The words handed out point into
  // the same text, so none of them may outlive it.
  std::string_view _rest;
};

Engine::Json ButtonLabels() {
  Engine::Json labels = Engine::Json::Array();
  for (const VisibleControl& control : VisibleControls()) labels.Append(control.Label());
  return labels;
}

void Show(Playtest& game, Words&) {
  const std::vector<std::string> texts = VisibleTexts();
  Engine::Json line;
  line.Set("state", game.State());
  line.Set("texts", Engine::Json::Array(texts.begin(), texts.end()));
  line.Set("buttons", ButtonLabels());
  // The flush hands the line to a reading program before the next command runs.
  std::cout << line.Dump() << std::endl;
}

void TapButton(Playtest& game, Words& words) {
  // Takes the rest of the line, because a label can hold blanks, as in "tap AI Modules".
  const std::string_view label = words.Rest();
  if (Tap(game, label)) return;
  throw CommandError(Engine::Format("no button \"{0}\" is visible, only {1}", label, ButtonLabels().Dump()));
}

void Touch(Playtest& game, Words& words) {
  const std::map<std::string_view, void (*)(int, Engine::Vector2)> feeds = {{"down", Engine::InputFeed::TouchDown},
                                                                            {"move", Engine::InputFeed::TouchMove},
                                                                            {"up", Engine::InputFeed::TouchUp}};
  const auto feed = feeds.find(words.Next());
  if (feed == feeds.end()) throw CommandError("a touch is down, move or up");
  const int finger = words.Integer();
  // Braces evaluate from left to right, so X is read before Y. The arguments of an ordinary
  // function call would have no such order.
  const Engine::Vector2 fromTopLeft{static_cast<float>(words.Number()), static_cast<float>(words.Number())};
  // The script counts Y down from the top and the input counts it up from the bottom: in a window
  // 1080 high, 100 becomes 980.
  feed->second(finger, {fromTopLeft.x, Engine::Screen::Size().y - fromTopLeft.y});
  // Gives the touch a frame of its own, so that a down and the up on the next line do not fall
  // into the same one.
  game.RunFrame();
}

void PressNamedKey(Playtest& game, Words& words) {
  // The whole rest again, since SDL has key names of two words, such as "Left Shift".
  const std::string_view name = words.Rest();
  const std::optional<Engine::Key> key = Engine::KeyFromName(name);
  if (!key) throw CommandError(Engine::Format("there is no key \"{0}\"", name));
  PressKey(game, *key);
}

void PlayMode(Playtest& game, Words& words) {
  using Feature::Gameplay::Configs::GameMode;
  const std::string_view mode = words.Next();
  if (mode != "campaign" && mode != "tower") throw CommandError("the bot plays the campaign or the tower");
  const int count = words.Integer();
  Habits habits;
  // The habits may come in either order, and naming one twice changes nothing.
  while (!words.IsEmpty()) {
    const std::string_view habit = words.Next();
    if (habit == "hoarding") {
      habits.winnings = Winnings::Hoarded;
    } else if (habit == "standing") {
      habits.stance = Stance::Standing;
    } else {
      throw CommandError("the bot plays hoarding or standing");
    }
  }
  Play(game, mode == "tower" ? GameMode::RadiationZone : GameMode::Mission, count, std::cout, habits);
}

/// One command of a script: how it is written, what it does and the code that does it. The same list runs the
/// commands and writes the help, so that the help names every command that runs.
struct Command {
  std::string_view name;
  std::string_view arguments;
  // Owns its text, unlike the views above, because some descriptions are formatted when the table
  // is built.
  std::string does;
  // A plain function pointer, so a lambda in the table cannot capture anything and has to work
  // from its two parameters.
  void (*run)(Playtest&, Words&);
};

// Built on the first call and kept from then on. Each call returns the same vector, which lets
// `RunCommand` compare an iterator from one call with the end from another.
const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"wait", "SECONDS", "lets that much time pass on the game's clock, which runs as fast as it can",
       [](Playtest& game, Words& words) { game.Wait(words.Number()); }},
      {"until", "STATE",
       Engine::Format("waits until that root state runs, such as MainMenuState or GameplayState; fails after {0} s",
                      VirtualHost::kPatienceSeconds),
       [](Playtest& game, Words& words) { game.Until(words.Next()); }},
      {"tap", "LABEL",
       "touches the frontmost visible control with that text or object name, in any case; fails if there is none",
       TapButton},
      {"touch", "down|move|up FINGER X Y",
       "one raw touch; X Y are pixels from the top left of the window, as in a screenshot, not from the bottom left",
       Touch},
      {"key", "NAME", "presses and releases the key of that SDL name, such as Escape, Return or Backspace",
       PressNamedKey},
      {"type", "TEXT", "types the text, into the field that has the focus",
       [](Playtest& game, Words& words) { TypeText(game, std::string(words.Rest())); }},
      {"pause", "", "sends the game into the background, as when the player switches away",
       [](Playtest& game, Words&) { game.Pause(); }},
      {"resume", "", "brings the game back from the background", [](Playtest& game, Words&) { game.Resume(); }},
      {"fight", "[SECONDS]",
       "plays the running battle with the stick and the ability buttons until it is over, or for SECONDS",
       [](Playtest& game, Words& words) {
         // Only a word that is there is read as a number. Without one, the fight goes on until its
         // result is in.
         Fight(game, Stance::Moving, words.IsEmpty() ? std::nullopt : std::optional<float>(words.Number()));
       }},
      {"play", "campaign|tower N [hoarding] [standing]",
       "plays until N missions or floors are won, and ends in the main menu; hoarding: spends nothing; standing: no "
       "stick",
       PlayMode},
      {"monkey", "N", "makes N random touches, double taps, drags, keys, texts and pauses",
       [](Playtest& game, Words& words) { Monkey(game, words.Integer()); }},
      {"show", "", R"(prints one JSON line of what is visible: {"state": …, "texts": […], "buttons": […]})", Show},
      {"screenshot", "FILE", "draws the frame into a PNG file, of the size that --size gives",
       [](Playtest&, Words& words) { Engine::Graphics::Current().SaveScreenshot(words.Rest()); }},
      {"draw", "N", "from now on builds every frame as a window would, and shows every Nth off the screen",
       [](Playtest& game, Words& words) { game.DrawFrames(words.Integer()); }},
  };
  return commands;
}

std::string Usage(const Command& command) {
  return command.arguments.empty() ? std::string(command.name)
                                   : Engine::Format("{0} {1}", command.name, command.arguments);
}

}  // namespace

void RunCommand(Playtest& game, std::string_view line) {
  Words words(line);
  if (words.IsEmpty()) return;
  const std::string_view name = words.Next();
  const auto command = std::ranges::find(Commands(), name, &Command::name);
  if (command == Commands().end()) throw CommandError("there is no such command; playtest --help lists them");
  command->run(game, words);
  // Checked after the command has run, since only the command knows how many words it takes. "wait
  // 1 2" therefore waits a second and then fails.
  if (!words.IsEmpty()) throw CommandError("there are too many arguments");
}

std::string ScriptHelp() {
  std::string help =
      "A script has one command a line, and \"#\" starts a comment. The run ends at the first command that fails, "
      "with status 1.\n\nCommands:\n";
  for (const Command& command : Commands()) {
    help += Engine::Format("  {0}\n      {1}\n", Usage(command), command.does);
  }
  return help;
}

}  // namespace Testing
