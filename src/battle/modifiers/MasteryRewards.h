#pragma once

#include <set>
#include <vector>

#include "battle/BattleFwd.h"
#include "battle/modifiers/MasteryRewardsConfig.h"
#include "engine/async/Task.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"

namespace Feature::Gameplay {

class MasteryRewardsVisuals;

/// Recognises and praises skilful kills. It goes by the wall clock, so slow motion does not stretch its windows.
class MasteryRewards final : public Engine::Object {
 public:
  MasteryRewards(MasteryRewardsVisuals& visuals, std::shared_ptr<const MasteryRewardsConfig> config,
                 GameplayContext& context);

  void OnCharacterKilled(Character& target, Engine::Ref<Character> killer, bool melee);

  /// The fighter that last killed the main character.
  const Engine::Ref<Character>& VengeanceTarget() const { return _vengeanceTarget; }

 private:
  using Rule = MasteryRewardsConfig::MasteryRewardInfo;

  bool IsAchieved(const Rule& rule, const Character& target, const Character& killer, Engine::DateTime now) const;
  /// Counted back from the latest, which is 1. Infinite when there have not been that many.
  float SecondsSinceKill(int placesFromEnd, Engine::DateTime now) const;
  void Award(const Rule& rule);
  Engine::Task<> ShowRewardDelayed(MasteryRewardType type, float delay);
  void ShowReward(MasteryRewardType type);

  Engine::Ref<MasteryRewardsVisuals> _visuals;
  std::shared_ptr<const MasteryRewardsConfig> _config;
  int _meleeKills = 0;
  std::vector<Engine::DateTime> _enemyKilledTimes;
  std::set<MasteryRewardType> _shownRewards;
  std::set<MasteryRewardType> _pendingRewards;
  Engine::Ref<Character> _vengeanceTarget;
};

}  // namespace Feature::Gameplay
