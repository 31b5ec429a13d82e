#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {
class AudioClip;
}

namespace Feature::Gameplay {

enum class MasteryRewardType { DoubleKill, MultiKill, Vengeance, QuickDisposal, MeleeSlaughter, Debug };

/// The rules of the feats. Times are in seconds of real time.
struct MasteryRewardsConfig final : Engine::Asset {
  struct MasteryRewardInfo {
    void Describe(Engine::Fields& fields);

    MasteryRewardType Type = MasteryRewardType::Debug;
    bool IsEnabled = false;
    /// Once in a battle.
    bool ShowOnce = false;
    /// The window of a double kill, a multi-kill or a quick disposal.
    float Time = 0;
    /// The kills that a multi-kill or a melee slaughter takes.
    int Counter = 0;
    std::string Title;
    std::string Description;
    float ShowDelay = 0;
    std::shared_ptr<Engine::AudioClip> Sound;
  };

  /// The first rule of that type, or null.
  const MasteryRewardInfo* RewardInfo(MasteryRewardType type) const;

  void Describe(Engine::Fields& fields) override;

  float SlowMotionDuration = 1;
  float ZoomInDuration = 1;
  float SlowMotionTimeScale = 1;
  /// Judged in this order.
  std::vector<MasteryRewardInfo> RewardsInfo;
};

}  // namespace Feature::Gameplay
