#pragma once

#include "battle/flow/GameplayConfig.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateHolding.h"

namespace Feature::Gameplay {
class BonusSpawner;
class CratesSpawner;
class ExplosionEffects;
class GameplayCamera;
class GameplayCanvas;
class UIContainer;
struct CratesConfig;
struct MasteryRewardsConfig;
}  // namespace Feature::Gameplay

namespace Feature::Gameplay::Data::Scriptables {

/// The templates that every battle's scene is built of. The battle takes the camera and the canvas from their
/// template's root, and the component of each container from anywhere in its template.
struct GameplayPrefabs {
  void Describe(Engine::Fields& fields);

  Engine::Template<GameplayCamera> MainCamera;
  /// The HUD.
  Engine::TemplateHolding<Gameplay::UIContainer> UIContainer;
  Engine::Template<Gameplay::GameplayCanvas> GameplayCanvas;
  Engine::TemplateHolding<ExplosionEffects> EffectsContainer;
  Engine::TemplateHolding<Gameplay::CratesSpawner> CratesSpawner;
  Engine::TemplateHolding<Gameplay::BonusSpawner> BonusSpawner;
};

class GameplayPrefabsScriptable final : public Engine::Asset {
 public:
  const GameplayPrefabs& GetGameplayPrefabs() const { return _gameplayPrefabs; }
  void Describe(Engine::Fields& fields) override;

 private:
  GameplayPrefabs _gameplayPrefabs;
};

class GameplayConfigScriptable final : public Engine::Asset {
 public:
  const GameplayConfig& GetGameplayConfig() const { return _gameplayConfig; }
  void Describe(Engine::Fields& fields) override;

 private:
  GameplayConfig _gameplayConfig;
};

/// The templates and constants of one kind of battle.
class GameplaySetupScriptable final : public Engine::Asset {
 public:
  const GameplayPrefabs& Prefabs() const { return _gameplayPrefabs->GetGameplayPrefabs(); }
  const GameplayConfig& Config() const { return _gameplayConfig->GetGameplayConfig(); }
  /// Absent for a battle without feats.
  const std::shared_ptr<MasteryRewardsConfig>& GetMasteryRewardsConfig() const { return _masteryRewardsConfig; }
  /// Absent for a battle without crates.
  const std::shared_ptr<CratesConfig>& GetCratesConfig() const { return _cratesConfig; }

  void Describe(Engine::Fields& fields) override;

 private:
  std::shared_ptr<GameplayPrefabsScriptable> _gameplayPrefabs;
  std::shared_ptr<GameplayConfigScriptable> _gameplayConfig;
  std::shared_ptr<MasteryRewardsConfig> _masteryRewardsConfig;
  std::shared_ptr<CratesConfig> _cratesConfig;
};

}  // namespace Feature::Gameplay::Data::Scriptables
