#pragma once

#include <vector>

#include "battle/arena/DestructibleBox.h"
#include "engine/assets/Template.h"

namespace Feature::Gameplay {

/// Keeps the arena's boxes: those placed below it, and those that it scatters for the mission.
class DynamicObjects final : public Engine::Component {
 public:
  void Init(GameplayContext& context);

  /// The boxes that still exist. Breaking them during a walk is safe: they last to the end of the frame.
  const std::vector<Engine::Ref<DestructibleBox>>& DestructibleBoxes();

  void Describe(Engine::Fields& fields) override;

 private:
  void Scatter();
  void PlaceStack(Engine::Vector2 ground);
  bool TryPlace(Engine::Vector2 position);
  const Engine::Template<DestructibleBox>& NextBoxToSpawn();
  bool HasBoxesToSpawn() const { return _boxesToSpawn > 0 || _barrelsToSpawn > 0; }

  Engine::LayerMask _groundLayerMask;
  float _minBoxDistance = 0;
  float _boxHeight = 0;
  float _secondBoxProbability = 0;
  float _thirdBoxProbability = 0;
  float _maxFirstBoxOffset = 0;
  float _maxSecondBoxOffset = 0;
  Engine::Template<DestructibleBox> _destructibleBoxPrefab;
  Engine::Template<DestructibleBox> _explosiveBarrelPrefab;

  Engine::Ref<GameplayContext> _context;
  std::vector<Engine::Ref<DestructibleBox>> _boxes;
  /// Kept apart until the scattering is over, so that they can be stacked.
  std::vector<Engine::Ref<DestructibleBox>> _spawnedBoxes;
  int _boxesToSpawn = 0;
  int _barrelsToSpawn = 0;
};

}  // namespace Feature::Gameplay
