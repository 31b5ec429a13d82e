#pragma once

#include <memory>

#include "battle/BattleFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Engine {
class LineRenderer;
}

namespace Feature::Gameplay {

class SniperWeaponShooting;

/// The laser line that warns of a sniper's shot. Its width changes just before the shot.
class AimingConeSniper final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnFrame() override;
  bool IsAboutToShoot() const;
  void PlaceLine() const;

  Engine::Ref<Character> _character;
  Engine::LayerMask _obstaclesMask;
  Engine::Ref<Engine::LineRenderer> _visual;
  // The two last stretches of the aiming, in seconds, and the line's width in each.
  float _aimingTime1 = 0;
  float _aimingTime2 = 0;
  float _lineWidth1 = 0;
  float _lineWidth2 = 0;
  std::shared_ptr<Engine::Material> _friendlyLineMaterial;

  Engine::Ref<SniperWeaponShooting> _weaponShooting;
  bool _isFriendly = false;
};

}  // namespace Feature::Gameplay
