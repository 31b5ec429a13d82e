/*
 * Queues messages and plays them in order through a single text and clip. ShowMessage starts the
 * ShowQueue task only if none is running; a running one picks up whatever has been added in the
 * meantime. The clip's length sets how long each message stays.
 */
#include "battle/hud/TextMessages.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/ui/Text.h"
#include "framework/utilities/AnimationExtensions.h"

namespace Feature::Gameplay {

using namespace Engine;

void TextMessages::Describe(Fields& fields) {
  fields("_message", _message).Required();
  fields("_visualsRoot", _visualsRoot).Required();
  fields("_animation", _animation).Required();
  fields("_animationClip", _animationClip).Required();
  if (_animation) _animation->CheckPlays(fields, _animationClip);
}

void TextMessages::OnCreate() {
  _visualsRoot->SetActive(false);
  _animation->Prepare(_animationClip);  // So that the first message of a fight asks for no memory.
}

void TextMessages::ShowMessage(std::string text) {
  _queue.push_back(std::move(text));
  if (!_isVisible) ShowQueue().Forget();
}

Task<> TextMessages::ShowQueue() {
  // Stays true through the short gaps between messages, when the visuals are off. Otherwise a
  // message sent in a gap would start a second loop on the same text.
  _isVisible = true;
  while (!_queue.empty()) {
    _message->SetText(_queue.front());
    _queue.pop_front();
    _visualsRoot->SetActive(true);
    Common::UtilitiesExtensions::AnimationExtensions::SetAndAutoPlay(*_animation, _animationClip);
    co_await Delay(_animationClip->Length());
    _visualsRoot->SetActive(false);
    co_await EndOfFrame();
  }
  _isVisible = false;
}

}  // namespace Feature::Gameplay
