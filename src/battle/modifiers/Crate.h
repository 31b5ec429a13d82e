/*
 * Declares a pickup whose data comes in two steps: Describe binds the scene parts and distances,
 * and Init then hands over the battle's context, the shared timing and what this crate holds.
 */
#pragma once

#include "battle/BattleFwd.h"
#include "battle/modifiers/CratesConfig.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Image;
}

namespace Feature::Gameplay {

/// Collects itself, and boosts the player, once the player has stood beside it long enough.
class Crate final : public Engine::Component {
 public:
  void Init(GameplayContext& context, std::shared_ptr<const CratesConfig> config, CrateInfo info);

  const CrateInfo& Info() const { return _crateInfo; }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnFrame() override;
  float DistanceToPlayer() const;
  void SetCollecting(bool isCollecting);
  void AdvanceCollecting(float seconds);
  void Collect();

  Engine::Ref<Engine::Rigidbody2D> _rigidbody;
  Engine::Ref<Engine::SceneObject> _collectView;
  Engine::Ref<Engine::Image> _collectCircle;
  float _collectDistance = 0;
  // Has to be at least _collectDistance, or a player between the two would start and stop the
  // collecting on alternate frames.
  float _collectStopDistance = 0;
  Engine::Ref<Engine::FeedbackPlayer> _onCollectEffects;

  Engine::Ref<GameplayContext> _context;
  std::shared_ptr<const CratesConfig> _config;
  CrateInfo _crateInfo;
  // Seconds gathered so far, back to 0 at each start or stop.
  float _progress = 0;
  bool _collecting = false;
};

}  // namespace Feature::Gameplay
