#pragma once

#include "engine/core/Ref.h"
#include "framework/statemachine/IStateMachineHook.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Common::UI {

/// How long a screen or a popup that has just come takes no touch. Screens show at once, a popup's panel has popped to
/// its full size by then and a rewards page most of the way, and the second tap of a double tap comes sooner.
inline constexpr float kArrivalSeconds = 0.25f;

/// What has just come on the screen takes no touch for its first moment, so that a finger meant for what was there
/// before presses nothing on it.
void HoldOffTouches(Engine::SceneObject& arrived);

/// Shuts what a state machine's states show to touches as soon as the machine starts to leave a state: everything
/// under the parent of their views at that moment, popups included. What the next state shows is placed later.
class LeavingScreenGuard final : public Quillfen::RuntimeStateMachine::API::IStateMachineHook {
 public:
  explicit LeavingScreenGuard(Engine::Ref<Engine::Transform> screensParent) : _screensParent(screensParent) {}

  Engine::Task<> OnBeforeExit(Quillfen::RuntimeStateMachine::Data::HookExitPayload payload,
                              Engine::CancellationToken cancellationToken) override;
  Engine::Task<> OnAfterExit(Quillfen::RuntimeStateMachine::Data::HookExitPayload, Engine::CancellationToken) override {
    return {};
  }
  Engine::Task<> OnBeforeEnter(Quillfen::RuntimeStateMachine::Data::HookEnterPayload,
                               Engine::CancellationToken) override {
    return {};
  }
  Engine::Task<> OnAfterEnter(Quillfen::RuntimeStateMachine::Data::HookEnterPayload,
                              Engine::CancellationToken) override {
    return {};
  }

 private:
  Engine::Ref<Engine::Transform> _screensParent;
};

}  // namespace Common::UI
