#pragma once

#include "battle/BattleFwd.h"
#include "engine/scene/Transform.h"

namespace Feature::Gameplay {

/// Puts the gun hand's target on the line of aim, and turns the head to look along it.
class RagdollLookDirection final : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void OnFrame() override;

  float HeadAngle(Engine::Vector2 toTarget) const;

  Engine::Ref<Character> _character;
  Engine::Ref<Engine::Transform> _head;
  float _lookDistance = 0;
  // For a fighter that looks right.
  float _minHeadRotation = 0;
  float _maxHeadRotation = 0;
  Engine::Ref<Engine::Transform> _rightHandIK;
  float _handLength = 0;
};

}  // namespace Feature::Gameplay
