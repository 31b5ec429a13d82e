#pragma once

#include <deque>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class AnimationClip;
class ClipPlayer;
class Text;
}  // namespace Engine

namespace Feature::Gameplay {

/// Shows messages one at a time, each for one play of its clip.
class TextMessages final : public Engine::Component {
 public:
  void ShowMessage(std::string text);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  Engine::Task<> ShowQueue();

  Engine::Ref<Engine::Text> _message;
  Engine::Ref<Engine::SceneObject> _visualsRoot;
  Engine::Ref<Engine::ClipPlayer> _animation;
  std::shared_ptr<Engine::AnimationClip> _animationClip;

  std::deque<std::string> _queue;
  bool _isVisible = false;
};

}  // namespace Feature::Gameplay
