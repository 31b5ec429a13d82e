#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Jointwell {

class RagdollLimb;

enum class ChainLengthResolver { Automatic, Manually };

/// Sets the muscles of a chain of limbs so that its end reaches for a target (forward and backward reaching). It moves
/// nothing itself: the muscles do, in the physics steps that follow.
class RagdollLimbIK final : public Engine::Component {
 public:
  bool isAutomaticChainLengthResolver() const { return currentChainLengthResolver == ChainLengthResolver::Automatic; }

  void Describe(Engine::Fields& fields) override;

  Engine::Ref<Engine::SceneObject> ikTarget;
  /// The end of the chain, such as the hand. The rest is found by following the joints from it.
  Engine::Ref<Engine::SceneObject> firstLimb;
  /// The root of the chain, for an automatic length.
  Engine::Ref<Engine::SceneObject> lastLimb;
  ChainLengthResolver chainLengthResolver = ChainLengthResolver::Manually;
  /// In joints: a chain of length 0 is one limb that points at the target.
  int chainLength = 0;
  bool isActive = false;
  int iterations = 10;
  bool isUseIKForce = true;
  float ikMuscleForce = 1;
  bool forceLimbToBeActive = true;
  float angleOffset = 0;

 private:
  struct Link {
    Engine::Ref<Engine::Transform> transform;
    Engine::Ref<RagdollLimb> limb;
    Engine::Vector2 position;
    /// To the next link.
    float length = 0;
  };

  void OnCreate() override { initialize(); }
  void OnLateFrame() override;

  void initialize();
  ChainLengthResolver UsableResolver() const;
  bool NeedsSetUp() const;
  void Solve(Engine::Vector2 target);
  void ReachBackward(Engine::Vector2 target);
  void ReachForward();
  void SetMuscles(Engine::Vector2 target);

  ChainLengthResolver currentChainLengthResolver = ChainLengthResolver::Manually;
  /// From the root to the end.
  std::vector<Link> limbs;
};

}  // namespace Jointwell
