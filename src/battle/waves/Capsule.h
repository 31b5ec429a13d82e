#pragma once

#include <memory>

#include "battle/BattleFwd.h"
#include "battle/flow/CharacterDescription.h"
#include "battle/presentation/PreparesPictures.h"
#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

enum class CapsuleState { Waiting, Spawning, Empty };

/// Waits, opens, lets its robots out one after another, and stays behind empty.
class Capsule final : public Engine::Component, public IPreparesPictures {
 public:
  /// Its pictures in the outline of a hijacked capsule.
  void PreparePictures(const Engine::Matrix& worldToScreen, float magnification) override;

  void Init(GameplayContext& context, std::shared_ptr<const Configs::CharacterDescription> description,
            const Configs::EnemyConfig& enemyConfig, int amount);

  CapsuleState State() const { return _state; }
  bool CanBeHijacked() const { return _enemyConfig.CanBeHijacked; }

  /// Starts the opening, if it is still waiting.
  void Activate();
  /// Whoever comes out from now on fights for the player.
  void Hijack();
  /// Empties it at once.
  void Deactivate() { SetState(CapsuleState::Empty); }
  void SpawnEnemy();

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Task<> Open();
  void SetState(CapsuleState state);

  float _spawningAnimationDuration = 1.5f;
  Engine::Ref<Engine::SceneObject> _idleVisuals;
  Engine::Ref<Engine::SceneObject> _spawningVisuals;
  Engine::Ref<Engine::SceneObject> _emptyVisuals;
  Engine::Color _hijackedOutlineColor;
  std::shared_ptr<Engine::Material> _hijackedOutlineMaterial;

  Engine::Ref<GameplayContext> _context;
  std::shared_ptr<const Configs::CharacterDescription> _characterDescription;
  Configs::EnemyConfig _enemyConfig;
  int _amountToSpawn = 1;
  bool _isHijacked = false;
  CapsuleState _state = CapsuleState::Waiting;
};

}  // namespace Feature::Gameplay
