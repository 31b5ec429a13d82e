#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "workshop/inventory/AggregatedRobotSkillTreeEffects.h"

namespace Engine {
class Sprite;
}

namespace Feature::Inventory {

/// One node of the tree.
struct RobotSkillDescription {
  void Describe(Engine::Fields& fields);

  RobotSkillType Type = RobotSkillType::UnlockWalking;
  /// Added to the effect of its type once it is bought.
  float Value = 0;
  /// Intelligence points.
  int Cost = 0;
};

/// A chain of at least one node, bought from left to right.
struct RobotSkillsRowConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  /// The name of the row's file, under which its progress is saved: renaming the file loses that progress.
  const std::string& ID() const { return Key(); }

  /// These must be bought to their ends first.
  std::vector<std::shared_ptr<RobotSkillsRowConfig>> Requires;
  std::vector<RobotSkillDescription> Skills;
};

struct RobotSkillsPageConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  std::string Title;
  std::shared_ptr<Engine::Sprite> Icon;
  std::vector<std::shared_ptr<RobotSkillsRowConfig>> Rows;
};

struct RobotSkillTypeData {
  void Describe(Engine::Fields& fields);

  RobotSkillType Type = RobotSkillType::UnlockWalking;
  /// The effect before anything is bought.
  float DefaultValue = 0;
  /// A node of this type switches a behaviour on, rather than raising a number.
  bool UnlocksSomething = false;
  /// Drawn as a large node.
  bool IsBig = false;
  std::string Title;
  std::string Description;
  std::string AnalyticsIdPrefix;
  std::shared_ptr<Engine::Sprite> Icon;
  std::shared_ptr<Engine::Sprite> IconLocked;
};

struct RobotSkillTypeConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  RobotSkillTypeData Data;
};

struct RobotSkillsTreeConfig final : Engine::Asset {
  void Describe(Engine::Fields& fields) override;

  /// In the order they are shown and unlocked.
  std::vector<std::shared_ptr<RobotSkillsPageConfig>> Pages;
  std::vector<std::shared_ptr<RobotSkillTypeConfig>> Skills;
};

}  // namespace Feature::Inventory
