#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class FeedbackPlayer;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Feature::Tutorial {

/// A speech bubble that types its message out.
class MessagePanel final : public Engine::Component {
 public:
  /// Ignored unless the panel is hidden.
  void ShowMessage(std::shared_ptr<Engine::Sprite> sprite, std::string text);
  /// Without force, only once the message has been up long enough to be read.
  void Hide(bool force);

  bool CanHide() const { return _canHide; }
  bool IsHidden() const { return _isHidden; }

 private:
  void Describe(Engine::Fields& fields) override;
  void RevealText(const std::string& text);

  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::Image> _image;
  Engine::Ref<Engine::Text> _text;
  Engine::Ref<Engine::SceneObject> _visuals;
  Engine::Ref<Engine::FeedbackPlayer> _feedbacks;
  float _textAnimationDuration = 1;
  float _minMessageDuration = 1;
  float _hideAnimationDuration = 0.2f;

  bool _canHide = false;
  bool _isHidden = true;
};

}  // namespace Feature::Tutorial
