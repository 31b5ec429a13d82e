#pragma once

#include "battle/modifiers/Crate.h"
#include "engine/assets/Template.h"

namespace Feature::Gameplay {

/// Drops crates into the arena. Every kind is dealt once before any is dealt again.
class CratesSpawner final : public Engine::Component {
 public:
  void Init(GameplayContext& context, std::shared_ptr<const CratesConfig> config);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnFrame() override;
  void SpawnCrate();

  Engine::Template<Crate> _cratePrefab;

  Engine::Ref<GameplayContext> _context;
  std::shared_ptr<const CratesConfig> _config;
  float _timer = 0;
  bool _initialCratesSpawned = false;
  std::vector<CrateInfo> _availableCrates;
};

}  // namespace Feature::Gameplay
