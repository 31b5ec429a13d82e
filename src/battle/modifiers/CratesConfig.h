#pragma once

#include <string>
#include <vector>

#include "battle/modifiers/BoostersConfig.h"
#include "engine/assets/Asset.h"

namespace Feature::Gameplay {

struct CrateInfo {
  void Describe(Engine::Fields& fields);

  BoosterType Booster = BoosterType::IncreaseRange;
  /// Shown when the crate is collected.
  std::string Title;
};

/// Which crates a battle deals, and when. Times are in seconds.
struct CratesConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  int InitialCrates = 0;
  int CratesSpawnInterval = 0;
  int CrateCollectionTime = 0;
  std::vector<CrateInfo> AvailableCrates;
};

}  // namespace Feature::Gameplay
