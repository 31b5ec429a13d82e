#pragma once

#include <memory>
#include <string>
#include <vector>

#include "campaign/rewardsscreen/RewardsScreenPayload.h"
#include "dialogs/DialogLauncher.h"
#include "workshop/gear/WorkshopTest.h"

namespace Testing {

/// The main menu of a player who owns a second rail gun and a second grudge list, from which a short list of presses
/// reaches any screen or popup outside battles.
class ScreenTour : public WorkshopTest {
 protected:
  ScreenTour() {
    Give({"Railgun"}, 3);
    Give({"GrudgeList"}, 3);
  }

  /// Presses each; "card ID" picks an item in a list, and "rewards" and "dialog" leave a battle for those screens,
  /// "rewards 1" with a page of money alone.
  void Go(const std::vector<std::string>& labels) {
    for (const std::string& label : labels) {
      if (label.starts_with("card ")) {
        Pick(label.substr(5));
        game->Wait(1.2);
      } else if (label.starts_with("rewards")) {
        ShowRewards(label == "rewards" ? 3 : 1);
      } else if (label == "dialog") {
        EnterBattle();
        game->Service<Feature::Dialogs::DialogLauncher>().LaunchBattleSuccessRobotConversation(game->Navigation(),
                                                                                               nullptr, -1, -1);
        game->Until("DialogScreenState");
        game->Wait(3);
      } else {
        Press(label);
        if (game->State() == "DialogScreenState") game->Wait(3);  // The robot thinks before it speaks.
      }
    }
  }

  void EnterBattle() {
    Press("PLAY");
    Press("FIGHT");
    game->Until("GameplayState");
  }

  /// From a battle, as its end does.
  void ShowRewards(int pages) {
    EnterBattle();
    const auto payload = std::make_shared<Feature::RewardsScreen::RewardsScreenPayload>();
    payload->Content = {.Money = 10, .IntelligencePoints = pages > 1 ? 5 : 0};
    if (pages > 2) payload->Content.Blueprints = {{.Value = 3}};
    game->Navigation().MoveToRewardsScreen(payload);
    Arrive("RewardsScreenState");
  }
};

}  // namespace Testing
