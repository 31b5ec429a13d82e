/*
 * Reads a graph of states, transitions and parameters from content and, in the validating pass,
 * turns its names into numbers that can be compared quickly. Parameters are gathered first,
 * because each one's position becomes its bit, and then the layers are resolved into state indices
 * and bit masks. Without that pass the indices and masks keep their defaults.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"

namespace Engine {

void AnimatorController::State::Describe(Fields& fields) {
  fields("clip", clip);
  fields("speed", speed);
}

void AnimatorController::Transition::Describe(Fields& fields) {
  fields("from", from);
  fields("to", to).Required();
  fields("when", when);
  fields("afterClip", afterClip);
  fields("fade", fade);
}

void AnimatorController::Layer::Describe(Fields& fields) {
  fields("start", start).Required();
  fields("states", states);
  fields("transitions", transitions);
}

void AnimatorController::Describe(Fields& fields) {
  fields("bools", _bools);
  fields("triggers", _triggers);
  fields("layers", _layers).Required();
  if (!fields.IsValidating()) return;

  // Each parameter is a bit of a 64-bit set.
  const bool hasRoom = _bools.size() + _triggers.size() <= kMostParameters;
  fields.Check(hasRoom, "there can be at most 64 parameters");
  if (!hasRoom) return;
  for (const auto* names : {&_bools, &_triggers}) {
    for (const std::string& name : *names) _parameters.emplace_back(name);
  }
  // Bools come before triggers in the numbering: with "Walk" as the only bool and "Hit" as the
  // only trigger, "Walk" is bit 0, "Hit" is bit 1, and this set becomes 2.
  for (const std::string& name : _triggers) _triggerBits |= BitOf(std::string_view(name));
  for (Layer& layer : _layers) Resolve(layer, fields);
}

std::uint64_t AnimatorController::BitOf(AnimatorParameter parameter) const {
  const auto found = std::ranges::find(_parameters, parameter);
  return found == _parameters.end() ? 0 : std::uint64_t{1} << (found - _parameters.begin());
}

void AnimatorController::Resolve(Layer& layer, Fields& fields) const {
  const auto indexOf = [&](const std::string& state) {
    fields.Check(layer.states.contains(state), Format("there is no state \"{0}\"", state));
    return static_cast<int>(std::distance(layer.states.begin(), layer.states.find(state)));
  };
  // The map's own order gives the numbering, the same that `indexOf` counts. The pointers lead
  // into the map's nodes, so no state may be removed afterwards.
  for (const auto& state : layer.states) layer.stateByIndex.push_back(&state);
  layer.startIndex = indexOf(layer.start);

  for (Transition& transition : layer.transitions) {
    transition.fromIndex = transition.from.empty() ? kAnyState : indexOf(transition.from);
    transition.toIndex = indexOf(transition.to);
    for (const std::string_view condition : transition.when) {
      const bool isNegated = condition.starts_with('!');
      // With "Walk" at bit 0 and "Hit" at bit 1, the conditions "Walk" and "!Hit" give a
      // `mustBeSet` of 1 and a `mustBeClear` of 2.
      const std::uint64_t bit = BitOf(condition.substr(isNegated ? 1 : 0));
      fields.Check(bit != 0, Format("there is no parameter \"{0}\"", condition));
      (isNegated ? transition.mustBeClear : transition.mustBeSet) |= bit;
    }
  }
}

}  // namespace Engine
