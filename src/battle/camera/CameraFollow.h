#pragma once

#include "battle/BattleFwd.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioListener;
}

namespace Feature::Gameplay {

/// Glides after the player's fighter, a little ahead of its aim and within the level, and listens from where it stands.
class CameraFollow final : public Engine::Component {
 public:
  void Init(GameplayContext& context);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  Engine::Ref<Character> FindTarget() const;
  Engine::Vector2 LeadOf(const Character& target) const;
  void GlideTowards(Engine::Vector2 destination);
  Engine::Vector2 ClampToLevel(Engine::Vector2 position) const;

  float _aimingDirectionOffset = 0;
  /// The speed wanted for each unit of distance.
  float _speed = 0;
  float _maxSpeed = 0;
  float _maxAcceleration = 0;
  /// How far the view may reach past the level's edge.
  float _maxOutOfBounds = 0;
  Engine::Ref<Engine::AudioListener> _gameplayAudioListener;

  Engine::Ref<Engine::AudioListener> _mainAudioListener;
  Engine::Ref<GameplayContext> _context;
  Engine::Vector2 _lastFrameSpeed;
};

}  // namespace Feature::Gameplay
