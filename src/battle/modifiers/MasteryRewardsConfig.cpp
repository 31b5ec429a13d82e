/*
 * Binds the reward rules and the slow-motion settings to named fields, checks that the time scale
 * is above 0, and looks rules up by type.
 */
#include "battle/modifiers/MasteryRewardsConfig.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"

namespace Feature::Gameplay {

using namespace Engine;

void MasteryRewardsConfig::MasteryRewardInfo::Describe(Fields& fields) {
  fields("Type", Type);
  fields("IsEnabled", IsEnabled);
  fields("ShowOnce", ShowOnce);
  fields("Time", Time);
  fields("Counter", Counter);
  fields("Title", Title);
  fields("Description", Description);
  fields("ShowDelay", ShowDelay);
  fields("Sound", Sound);
}

void MasteryRewardsConfig::Describe(Fields& fields) {
  fields("SlowMotionDuration", SlowMotionDuration);
  fields("ZoomInDuration", ZoomInDuration);
  fields("SlowMotionTimeScale", SlowMotionTimeScale);
  fields("RewardsInfo", RewardsInfo);
  fields.Check(SlowMotionTimeScale > 0, "SlowMotionTimeScale must be above 0");
}

const MasteryRewardsConfig::MasteryRewardInfo* MasteryRewardsConfig::RewardInfo(MasteryRewardType type) const {
  const auto rule = std::ranges::find(RewardsInfo, type, &MasteryRewardInfo::Type);
  // Points into RewardsInfo, so the result holds only until that vector changes or the config is
  // destroyed. Callers have to allow for null, since nothing here requires a rule for each type.
  return rule == RewardsInfo.end() ? nullptr : &*rule;
}

}  // namespace Feature::Gameplay
