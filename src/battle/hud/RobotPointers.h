#pragma once

#include <vector>

#include "battle/BattleFwd.h"
#include "engine/assets/Template.h"

namespace Engine {
class Text;
}

namespace Feature::Gameplay {

/// An arrow at the edge of the view.
class RobotPointer final : public Engine::Component {
 public:
  void UpdateDirection(Engine::Vector2 direction, float distance);

  void Describe(Engine::Fields& fields) override;

  /// How far from the middle of the view towards its edge the pointer sits, as a share of each axis.
  Engine::Vector2 OffsetPosition;

 private:
  Engine::Ref<Engine::Transform> _arrow;
  Engine::Ref<Engine::Text> _distanceText;
  float _extraRotation = 0;
};

/// Points at the companion and at each enemy that is out of sight.
class RobotPointers final : public Engine::Component {
 public:
  static constexpr float kAnyDistance = -1;

  void Init(GameplayContext& context);
  /// Answers whether the pointer is shown: it is not for a target that is in sight or beyond `maxDistance`.
  bool UpdatePointerPosition(RobotPointer& pointer, Engine::Vector2 target, float maxDistance = kAnyDistance) const;

  void Describe(Engine::Fields& fields) override;

 private:
  void OnLateFrame() override;
  void PointAtCompanion();
  void PointAtEnemies();

  Engine::Template<RobotPointer> _enemyPointerPrefab;
  Engine::Template<RobotPointer> _companionPointerPrefab;

  Engine::Ref<GameplayContext> _context;
  std::vector<Engine::Ref<RobotPointer>> _enemyPointers;
  Engine::Ref<RobotPointer> _companionPointer;
};

}  // namespace Feature::Gameplay
