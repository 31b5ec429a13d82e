/*
 * Runs one state machine per layer of the controller, all of them sharing one word of parameter
 * bits. Each frame a layer takes at most one transition and then advances the clip of its current
 * state. The layers must be tied before they play; a state's index picks both its playback and its
 * authored entry, so the two lists must keep the same order.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Fields.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Animator::Describe(Fields& fields) {
  Animated::Describe(fields);
  fields("controller", _controller).Required();
  fields("speed", _speed);
  CheckClips(fields);
}

// Nothing moves until the next `Animate`, which tests the bits. Setting and clearing again before
// then goes unseen.
void Animator::SetBool(AnimatorParameter parameter, bool value) {
  const std::uint64_t bit = _controller->BitOf(parameter);
  _values = value ? _values | bit : _values & ~bit;
}

std::vector<std::pair<const AnimationClip*, const SceneObject*>> Animator::Clips() const {
  std::vector<std::pair<const AnimationClip*, const SceneObject*>> clips;
  // `Describe` gets here through `CheckClips` even when no controller was given.
  if (!_controller) return clips;
  for (const AnimatorController::Layer& layer : _controller->Layers()) {
    for (const auto& [name, state] : layer.states) {
      if (state.clip) clips.emplace_back(state.clip.get(), &GetSceneObject());
    }
  }
  return clips;
}

const std::string& Animator::StateName(std::size_t layer) const {
  const AnimatorController::Layer& authored = _controller->Layers().at(layer);
  // Before the layers are tied, the state that the layer will start in is named. An index beyond
  // the controller's layers makes `at` throw.
  return authored.stateByIndex[layer < _layers.size() ? _layers[layer].current : authored.startIndex]->first;
}

void Animator::OnEnterScene() {
  Animated::OnEnterScene();
  try {
    TieLayers();
  } catch (const ContentError&) {
    // The failure may have come after some layers were added, and `OnCreate` ties only when there
    // are none.
    _layers.clear();  // Tied again when it first becomes active, and said then if it still fails.
  }
}

void Animator::OnCreate() {
  if (_layers.empty()) TieLayers();
}

void Animator::TieLayers() {
  _layers.reserve(_controller->Layers().size());
  for (const AnimatorController::Layer& layer : _controller->Layers()) {
    LayerState state{layer.startIndex};
    state.playbacks.reserve(layer.states.size());
    for (const auto& [name, authored] : layer.states) {
      // A state without a clip still gets an empty entry, or the indices of the states after it
      // would shift.
      auto& playback = state.playbacks.emplace_back();
      if (authored.clip) playback.emplace(authored.clip, GetSceneObject());
    }
    _layers.push_back(std::move(state));
  }
}

void Animator::OnDisable() {
  if (GetSceneObject().IsActiveInHierarchy()) return;  // Disabling just the component only pauses it.
  // Drops the triggers that still wait as well. Entering the start states writes no field; that
  // comes with the next `Animate`.
  _values = 0;
  for (std::size_t i = 0; i < _layers.size(); ++i) Enter(_layers[i], _controller->Layers()[i].startIndex, 0);
}

void Animator::Animate(float seconds) {
  // Layers go in order, so a later one overwrites a field that both drive, and does not see a
  // trigger that an earlier one used up.
  for (std::size_t i = 0; i < _layers.size(); ++i) {
    const AnimatorController::Layer& layer = _controller->Layers()[i];
    LayerState& state = _layers[i];
    // Comes before the advance, so that a newly entered state already plays in this frame.
    TakeTransition(layer, state);
    if (auto& playback = state.playbacks[state.current]) {
      playback->Advance(seconds * _speed * layer.stateByIndex[state.current]->second.speed, EventRaised);
    }
  }
}

void Animator::Prefetch(int stage) const {
  // The layers, the playbacks of their states, and then what those drive.
  static_assert(kPrefetchStages == 2 + ClipPlayback::kPrefetchStages);
  if (stage == 0) {
    if (!_layers.empty()) {
      __builtin_prefetch(_layers.data());
      __builtin_prefetch(&_layers.back());
    }
    return;
  }
  for (const LayerState& state : _layers) {
    const std::optional<ClipPlayback>& playback = state.playbacks[state.current];
    if (stage == 1) {
      __builtin_prefetch(&playback);
      // The last byte of the entry, since it may reach into another cache line.
      __builtin_prefetch(reinterpret_cast<const char*>(&playback + 1) - 1);
    } else if (playback) {
      playback->Prefetch(stage - 2);
    }
  }
}

void Animator::TakeTransition(const AnimatorController::Layer& layer, LayerState& state) {
  const auto& playback = state.playbacks[state.current];
  for (const AnimatorController::Transition& transition : layer.transitions) {
    // All of one mask must be set and none of the other: with the bits 0110, a transition that
    // needs 0010 set and 0100 clear is passed over. The first that fits wins.
    if ((_values & transition.mustBeSet) != transition.mustBeSet || (_values & transition.mustBeClear) != 0) continue;
    const std::uint64_t triggers = transition.mustBeSet & _controller->TriggerBits();
    // A transition from any state into the current one counts only with a trigger. Otherwise it
    // would restart the clip each frame for as long as its conditions held.
    const bool leavesThisState = transition.fromIndex == AnimatorController::kAnyState
                                     ? transition.toIndex != state.current || triggers != 0
                                     : transition.fromIndex == state.current;
    // A looping clip counts as ended from its first full round on, and a state without a clip has
    // nothing to wait for.
    if (!leavesThisState || (transition.afterClip && playback && !playback->HasReachedEnd())) continue;

    // Uses up only the triggers that this transition asked for; others stay set until one needs
    // them.
    _values &= ~triggers;
    return Enter(state, transition.toIndex, transition.fade);
  }
}

void Animator::Enter(LayerState& state, int index, float fade) {
  state.current = index;
  // The fade starts from the values that the fields have now, whichever state left them. Fields
  // that the new clip does not drive keep theirs.
  if (auto& playback = state.playbacks[index]) playback->Restart(fade);
}

}  // namespace Engine
