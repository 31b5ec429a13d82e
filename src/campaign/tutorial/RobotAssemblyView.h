#pragma once

#include "campaign/tutorial/TutorialConfig.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Camera;
}  // namespace Engine

namespace Feature::Tutorial {

class MessagePanel;
class RobotAssemblyDragAndDrop;

/// The workshop in which the robot is built. It shows each message once the step that it waits for is reached.
class RobotAssemblyView final : public Engine::Component {
 public:
  class IRobotAssemblyViewDelegate : public Engine::Object {
   public:
    virtual void OnMessageShown(const std::string& analyticsId) = 0;
    virtual void OnNextStepPending(TutorialStep step) = 0;
    virtual void OnLastMessageHidden() = 0;
    virtual void OnPartInstalled(const std::string& analyticsId) = 0;
    virtual void OnHeadInstalled() = 0;
    virtual void OnAllNormalPartsInstalled() = 0;
    virtual void OnRobotAssembled() = 0;
    virtual void OnLoadingAnimationFinished() = 0;
  };

  void Init(IRobotAssemblyViewDelegate& delegate, Engine::Ref<Engine::Camera> uiCamera);
  void ShowLoadingAnimation();
  void ShowHand();
  void OnTutorialStepStarted(TutorialStep step) { _currentStep |= step; }
  /// Dismisses a message that has been read.
  void OnClick();
  /// Dismisses any message.
  void OnPartInstalled();

  TutorialStep CurrentStep() const { return _currentStep; }

 private:
  void Describe(Engine::Fields& fields) override;
  void OnFrame() override;
  void StartPendingStep();
  void TryShowMessage(const TutorialMessage& message);

  Engine::Ref<MessagePanel> _messagePanel;
  std::shared_ptr<TutorialConfig> _config;
  Engine::Ref<RobotAssemblyDragAndDrop> _dragAndDrop;
  Engine::Ref<Engine::Animator> _loadingAnimator;

  Engine::Ref<IRobotAssemblyViewDelegate> _delegate;
  TutorialStep _currentStep = TutorialStep::None;
  std::size_t _messagesShown = 0;
  bool _nextStagePending = false;
};

}  // namespace Feature::Tutorial
