#include "playtest/Commands.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <map>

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
  std::cout << line.Dump() << std::endl;
}

void TapButton(Playtest& game, Words& words) {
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
  const Engine::Vector2 fromTopLeft{static_cast<float>(words.Number()), static_cast<float>(words.Number())};
  feed->second(finger, {fromTopLeft.x, Engine::Screen::Size().y - fromTopLeft.y});
  game.RunFrame();
}

void PressNamedKey(Playtest& game, Words& words) {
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

const std::map<std::string_view, void (*)(Playtest&, Words&)> kCommands = {
    {"wait", [](Playtest& game, Words& words) { game.Wait(words.Number()); }},
    {"draw", [](Playtest& game, Words& words) { game.DrawFrames(words.Integer()); }},
    {"screenshot", [](Playtest&, Words& words) { Engine::Graphics::Current().SaveScreenshot(words.Rest()); }},
    {"until", [](Playtest& game, Words& words) { game.Until(words.Next()); }},
    {"fight",
     [](Playtest& game, Words& words) {
       Fight(game, Stance::Moving, words.IsEmpty() ? std::nullopt : std::optional<float>(words.Number()));
     }},
    {"play", PlayMode},
    {"monkey", [](Playtest& game, Words& words) { Monkey(game, words.Integer()); }},
    {"show", Show},
    {"tap", TapButton},
    {"touch", Touch},
    {"key", PressNamedKey},
    {"type", [](Playtest& game, Words& words) { TypeText(game, std::string(words.Rest())); }},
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
