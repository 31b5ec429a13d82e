/*
 * Plays by a loop that waits, reads the name of the running state and makes at most one move for
 * it, so a tap that misses is simply tried again later. A finished battle raises the reward flag,
 * which keeps the bot from fighting until it has passed through the main menu. Progress is read
 * afresh from the save data, both to choose the next mode and to tell when the goal is met.
 */
#include "playtest/Play.h"

#include <iomanip>
#include <map>
#include <ostream>

#include "battle/flow/GameplayContext.h"
#include "battle/waves/CapsulesSpawner.h"
#include "campaign/missions/MissionsManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "playtest/Assembly.h"
#include "playtest/Fight.h"
#include "playtest/Learning.h"
#include "playtest/Playtest.h"
#include "playtest/Spending.h"
#include "shell/savefile/SaveFileService.h"
#include "support/Interface.h"

namespace Testing {

using namespace Engine;
using Feature::Missions::CampaignConfig;
using Feature::Missions::GameMode;
using Feature::Missions::MissionsManager;

namespace {

constexpr double kSecondsPerMove = 0.5;
constexpr int kMostMovesBetweenBattles = 600;
/// After so many in a row in one mode, the bot looks for rewards in the other.
constexpr int kDefeatsBeforeDetour = 2;

// Adds up the first `chapters` chapters: 2 counts those with index 0 and 1. A number beyond the
// last chapter adds nothing more.
int MissionsIn(const CampaignConfig& campaign, int chapters) {
  int count = 0;
  for (int chapter = 0; chapter < chapters && chapter <= campaign.LastChapterIndex(); ++chapter) {
    count += campaign.Chapters[chapter]->MissionCount();
  }
  return count;
}

/// Looks at the screen that is up, makes the one move that it calls for, and looks again.
class Player {
 public:
  Player(Playtest& game, GameMode mode, int goal, std::ostream& table, Habits habits)
      : _game(game), _mode(mode), _goal(goal), _table(table), _habits(habits) {}

  void Play() {
    // The goal can be checked only once the game is past its bootstrap, because the campaign's
    // length comes from a service.
    _game.WaitUntil([this] { return !_game.State().empty() && _game.State() != "BootstrapState"; });
    if (_goal > Length(_mode)) throw CommandError(Format("there are only {0}", Length(_mode)));
    while (!_isFinished) {
      // Each battle resets the counter. Without one, 600 moves of half a second each allow at
      // least 300 seconds of game time before the bot gives up.
      if (++_movesSinceBattle > kMostMovesBetweenBattles) throw CommandError("stuck in \"" + _game.State() + "\"");
      _game.Wait(kSecondsPerMove);
      Move(_game.State());
    }
  }

 private:
  void Move(const std::string& state) {
    if (state.empty()) return;
    if (state == "GameplayState") return FightBattle();
    if (state == "TutorialRobotAssemblyState") return AssembleRobot(_game);
    if (state == "RewardsScreenState") return TapFirstOf({"Continue"});
    if (state == "DialogScreenState") return MoveInDialog();
    if (state == "MainMenuState") return MoveInMainMenu();
    // With rewards unspent or the goal met, the selection screens fall through to Escape below,
    // which is how the bot heads back to the main menu.
    if (IsReadyToFight()) {
      const bool wantsTower = NextMode() == GameMode::RadiationZone;
      if (state == "ModeSelectionScreenState") return TapFirstOf({wantsTower ? "CLIMB" : "FIGHT", "Close"});
      if (state == "RadiationZoneModeScreenState" && wantsTower) return TapFirstOf({"FIGHT"});
    }
    PressKey(_game, Key::Escape);
  }

  void MoveInMainMenu() {
    // A popup may be on its way in or out.
    const auto controls = VisibleControls();
    // Without "PLAY" in view the reward flag stays as it is, so that spending waits for a later
    // move.
    if (std::ranges::count(controls, "PLAY", &VisibleControl::Label) == 0) return TapFirstOf({"Close"});
    // The flag is cleared before the spending starts, so one battle leads to one round of it. The
    // goal is checked on a later move, which means that the winnings of the last battle are spent
    // too.
    if (std::exchange(_hasRewards, false)) return Spend();
    _isFinished = Completed(_mode) >= _goal;
    if (!_isFinished) TapFirstOf({"PLAY"});
  }

  void MoveInDialog() {
    // The order matters, as each `Tap` acts when it succeeds. The code goes on only if neither
    // button was there and the text field has just been tapped, ready for typing.
    if (Tap(_game, "Continue") || Tap(_game, "Answer1") || !Tap(_game, "TextField")) return;
    TypeText(_game, "Well fought, partner.");
    TapFirstOf({"Send"});
  }

  void Spend() {
    if (_habits.winnings == Winnings::Hoarded) return;
    SpendInWorkshop(_game);
    SpendInRobotBrain(_game);
  }

  void FightBattle() {
    // Taken before the fight, since a win may advance the progress that the name is made from.
    // With no chapter and two missions complete, the name is "campaign 1-3".
    const std::string name =
        BattleName(Scene::Current().Find<Feature::Gameplay::CapsulesSpawner>()->Context()->GetGameMode());
    const FightReport report = Fight(_game, _habits.stance);
    _table << std::left << std::setw(15) << name << std::setw(5) << (report.isWon ? "won" : "lost") << std::right
           << "try " << std::setw(2) << ++_tries[name] << std::setw(6) << Math::RoundToInt(report.seconds)
           << " s   lowest health " << std::setw(3) << Math::RoundToInt(100 * report.lowestHealth) << "%" << std::endl;
    // Defeats in both modes add to the same run, and a win in either ends it. The table already
    // has its line when the exception below is thrown.
    _defeatsInARow = report.isWon ? 0 : _defeatsInARow + 1;
    if (_defeatsInARow == _habits.patience) throw CommandError(Format("{0} cannot be won", name));
    _hasRewards = true;
    _movesSinceBattle = 0;
  }

  void TapFirstOf(std::initializer_list<std::string_view> labels) {
    for (const std::string_view label : labels) {
      if (Tap(_game, label)) return;
    }
  }

  // Both conditions matter: a goal that is already met must not start another battle from a
  // selection screen.
  bool IsReadyToFight() const { return !_hasRewards && Completed(_mode) < _goal; }

  GameMode NextMode() const {
    // While the tower is locked the bot plays the campaign, even if the goal is set in the tower.
    if (!Missions().IsGameModeUnlocked(GameMode::RadiationZone)) return GameMode::Mission;
    const GameMode other = _mode == GameMode::Mission ? GameMode::RadiationZone : GameMode::Mission;
    // The integer division groups defeats in pairs: 0 and 1 give 0, so the bot stays in its mode;
    // 2 and 3 give 1, so it changes over; 4 and 5 give 2, which brings it back.
    const bool wantsDetour = _defeatsInARow / kDefeatsBeforeDetour % 2 == 1;
    // A mode that is already complete has no next battle to offer, so there is no detour into it.
    return wantsDetour && Completed(other) < Length(other) ? other : _mode;
  }

  std::string BattleName(GameMode mode) const {
    if (mode == GameMode::Tutorial) return "tutorial";
    return Format("{0} {1}-{2}", mode == GameMode::Mission ? "campaign" : "tower", Progress(mode).ChaptersComplete + 1,
                  Progress(mode).MissionsComplete + 1);
  }

  int Completed(GameMode mode) const {
    // The missions of the finished chapters plus those done in the current one: two finished
    // chapters of five missions and three more make 13.
    return MissionsIn(Campaign(mode), Progress(mode).ChaptersComplete) + Progress(mode).MissionsComplete;
  }
  int Length(GameMode mode) const { return MissionsIn(Campaign(mode), Campaign(mode).LastChapterIndex() + 1); }

  const MissionsManager& Missions() const { return _game.Service<MissionsManager>(); }
  const CampaignConfig& Campaign(GameMode mode) const {
    return mode == GameMode::Mission ? *Missions().Config().MainCampaign : *Missions().Config().RadiationZoneCampaign;
  }
  const Feature::Missions::CampaignProgressData& Progress(GameMode mode) const {
    const auto& progress = _game.Service<Feature::SaveFile::SaveFileService>().SaveData().GameProgress;
    return mode == GameMode::Mission ? progress.MainCampaign : progress.RadiationZone;
  }

  Playtest& _game;
  const GameMode _mode;
  const int _goal;
  std::ostream& _table;
  const Habits _habits;
  std::map<std::string, int> _tries;
  // True from the start, so the bot spends what the save already holds before it looks for its
  // first battle.
  bool _hasRewards = true;
  bool _isFinished = false;
  int _defeatsInARow = 0;
  int _movesSinceBattle = 0;
};

}  // namespace

void Play(Playtest& game, GameMode mode, int count, std::ostream& table, Habits habits) {
  Player(game, mode, count, table, habits).Play();
}

}  // namespace Testing
