/*
 * Judges each kill against the configured rules and awards those that it meets. OnCharacterKilled
 * first updates the kill history and then tests the rules in order, so the current kill counts
 * towards its own rewards. Award shows a reward at once or leaves it pending for a delay, during
 * which a later award can still cancel it.
 */
#include "battle/modifiers/MasteryRewards.h"

#include "battle/character/Character.h"
#include "battle/hud/MasteryRewardsVisuals.h"
#include "engine/async/Waits.h"
#include "engine/core/Clock.h"

namespace Feature::Gameplay {

using namespace Engine;

using Configs::CharacterType;
using Configs::TeamId;

namespace {

constexpr float kShortestDelay = 0.0001f;

bool IsHuman(const Character& character) { return character.GetCharacterType() == CharacterType::Player; }

/// In single precision, like the rules' windows.
float SecondsFrom(DateTime from, DateTime to) { return std::chrono::duration<float>(to - from).count(); }

}  // namespace

MasteryRewards::MasteryRewards(MasteryRewardsVisuals& visuals, std::shared_ptr<const MasteryRewardsConfig> config,
                               GameplayContext& context)
    : _visuals(visuals), _config(std::move(config)) {
  visuals.Init(_config, context);
}

void MasteryRewards::OnCharacterKilled(Character& target, Ref<Character> killer, bool melee) {
  if (!killer) return;
  const DateTime now = Clock::UtcNow();
  if (IsHuman(target)) _vengeanceTarget = killer;
  if (IsHuman(*killer)) {
    if (target.GetTeamId() == TeamId::Enemies) _enemyKilledTimes.push_back(now);
    if (melee) ++_meleeKills;
  }

  for (const Rule& rule : _config->RewardsInfo) {
    const bool isSpent = rule.ShowOnce && _shownRewards.contains(rule.Type);
    if (rule.IsEnabled && !isSpent && IsAchieved(rule, target, *killer, now)) Award(rule);
  }
}

bool MasteryRewards::IsAchieved(const Rule& rule, const Character& target, const Character& killer,
                                DateTime now) const {
  switch (rule.Type) {
    case MasteryRewardType::DoubleKill:
      // Place 1 is the kill just recorded, so place 2 is the one before: kills at 10 and 11.5
      // seconds fit a window of 2.
      return IsHuman(killer) && SecondsSinceKill(2, now) < rule.Time;
    case MasteryRewardType::MultiKill:
      return IsHuman(killer) && SecondsSinceKill(rule.Counter, now) <= rule.Time;
    case MasteryRewardType::Vengeance:
      // The one who killed the human must fall to an AI companion on the player's team; the
      // human's own kill does not count.
      return _vengeanceTarget == &target && killer.GetTeamId() == TeamId::Player &&
             killer.GetCharacterType() == CharacterType::AICompanion;
    case MasteryRewardType::QuickDisposal:
      return IsHuman(killer) && SecondsFrom(target.SpawnTimeUtc(), now) < rule.Time;
    case MasteryRewardType::MeleeSlaughter:
      return IsHuman(killer) && _meleeKills >= rule.Counter;
    case MasteryRewardType::Debug:
      return false;
  }
  throw ArgumentOutOfRangeError("The rule's type is not a kind of feat.");
}

float MasteryRewards::SecondsSinceKill(int placesFromEnd, DateTime now) const {
  // Infinity fails any finite window, so a Counter of 3 is not met by two kills, nor a Counter of
  // 0 by any number.
  if (placesFromEnd < 1 || placesFromEnd > std::ssize(_enemyKilledTimes)) return Math::kInfinity;
  return SecondsFrom(_enemyKilledTimes.end()[-placesFromEnd], now);
}

void MasteryRewards::Award(const Rule& rule) {
  // A double kill still waiting out its delay gives way to the multi-kill; its task later finds it
  // gone and shows nothing.
  if (rule.Type == MasteryRewardType::MultiKill) _pendingRewards.erase(MasteryRewardType::DoubleKill);
  // Starts the count afresh, or the very next kill could meet the rule again.
  if (rule.Type == MasteryRewardType::MeleeSlaughter) _meleeKills = 0;

  if (rule.ShowDelay <= kShortestDelay) {
    ShowReward(rule.Type);
  } else if (_pendingRewards.insert(rule.Type).second) {
    // The insertion fails while the same type is already waiting, so a repeat does not start a
    // second wait.
    ShowRewardDelayed(rule.Type, rule.ShowDelay).Forget();
  }
}

Task<> MasteryRewards::ShowRewardDelayed(MasteryRewardType type, float delay) {
  _visuals->StartSlowMotionInAdvance();
  // Waits in real time, because the slow motion requested above would stretch a wait in game time.
  co_await DelayRealTime(delay);
  if (_visuals && _pendingRewards.contains(type)) ShowReward(type);
}

void MasteryRewards::ShowReward(MasteryRewardType type) {
  // Marked when shown rather than when awarded, so a cancelled reward does not use up its
  // ShowOnce.
  _shownRewards.insert(type);
  _pendingRewards.erase(type);
  _visuals->ShowReward(type);
}

}  // namespace Feature::Gameplay
