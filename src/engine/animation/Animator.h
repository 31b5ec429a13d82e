#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimatorController.h"

namespace Engine {

/// Plays the clips that its controller chooses. Switching its object off takes it back to the start states.
/// A parameter that the controller lacks is ignored.
class Animator final : public Animated {
 public:
  void SetBool(AnimatorParameter parameter, bool value);
  bool GetBool(AnimatorParameter parameter) const { return (_values & _controller->BitOf(parameter)) != 0; }
  /// It stays set until a transition takes it.
  void SetTrigger(AnimatorParameter parameter) { SetBool(parameter, true); }
  void ResetTrigger(AnimatorParameter parameter) { SetBool(parameter, false); }

  void SetSpeed(float speed) { _speed = speed; }
  const std::string& StateName(std::size_t layer = 0) const;
  std::vector<std::pair<const AnimationClip*, const SceneObject*>> Clips() const override;

  void Describe(Fields& fields) override;

 private:
  struct LayerState {
    int current = 0;
    /// By state. Empty for one without a clip.
    std::vector<std::optional<ClipPlayback>> playbacks;
  };

  /// Ties the clips to their fields as the animator spawns, unless something that they drive is not there yet.
  void OnEnterScene() override;
  void OnCreate() override;
  void OnDisable() override;
  void TieLayers();
  void Animate(float seconds) override;
  void Prefetch(int stage) const override;
  void TakeTransition(const AnimatorController::Layer& layer, LayerState& state);
  static void Enter(LayerState& state, int index, float fade);

  std::shared_ptr<AnimatorController> _controller;
  float _speed = 1;

  std::vector<LayerState> _layers;
  std::uint64_t _values = 0;
};

}  // namespace Engine
