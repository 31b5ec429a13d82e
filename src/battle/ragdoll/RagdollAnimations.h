#pragma once

#include "battle/BattleFwd.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

class RagdollFlipping;

/// Picks the rig's clip from the way the fighter moves and looks, and relays the event in the swing's clip.
class RagdollAnimations final : public Engine::Component {
 public:
  void OnSwingAnimationStarted() { SwingAnimationStarted.Raise(); }

  void Describe(Engine::Fields& fields) override;

  Engine::Event<> SwingAnimationStarted;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Engine::Ref<Character> _character;
  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<RagdollFlipping> _flipping;

  /// The one of the animator's twelve bools that is true.
  std::string_view _pose;
};

}  // namespace Feature::Gameplay
