#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// The name of a bool or a trigger, hashed.
class AnimatorParameter {
 public:
  constexpr AnimatorParameter(std::string_view name) {
    for (const char letter : name) _hash = (_hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
  }
  constexpr AnimatorParameter(const char* name) : AnimatorParameter(std::string_view(name)) {}

  friend constexpr bool operator==(AnimatorParameter, AnimatorParameter) = default;

 private:
  std::uint64_t _hash = 0xcbf29ce484222325;
};

/// The states of an `Animator` and the ways between them. A later layer overrides the fields of an earlier one.
///   {"bools": ["Walk"], "triggers": ["Hit"], "layers": [{"start": "Idle",
///     "states": {"Idle": {}, "Walk": {"clip": "WalkClip", "speed": 1.5}},
///     "transitions": [{"to": "Walk", "when": ["Walk", "!Hit"], "fade": 0.1}, {"from": "Walk", "to": "Idle",
///     "afterClip": true}]}]}
/// The first transition that holds is taken. One without "from" leaves any other state, and its own only by a trigger.
class AnimatorController final : public Asset {
 public:
  static constexpr int kAnyState = -1;
  static constexpr std::size_t kMostParameters = 64;

  struct State {
    void Describe(Fields& fields);

    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
  };

  struct Transition {
    void Describe(Fields& fields);

    std::string from;
    std::string to;
    std::vector<std::string> when;
    bool afterClip = false;
    float fade = 0;

    // Worked out on load.
    int fromIndex = kAnyState;
    int toIndex = 0;
    std::uint64_t mustBeSet = 0;
    std::uint64_t mustBeClear = 0;
  };

  struct Layer {
    void Describe(Fields& fields);

    std::string start;
    std::map<std::string, State> states;
    std::vector<Transition> transitions;

    // Worked out on load.
    std::vector<const std::pair<const std::string, State>*> stateByIndex;
    int startIndex = 0;
  };

  const std::vector<Layer>& Layers() const { return _layers; }
  /// The parameter's bit; 0 when there is no such parameter.
  std::uint64_t BitOf(AnimatorParameter parameter) const;
  std::uint64_t TriggerBits() const { return _triggerBits; }

  void Describe(Fields& fields) override;

 private:
  void Resolve(Layer& layer, Fields& fields) const;

  std::vector<std::string> _bools;
  std::vector<std::string> _triggers;
  std::vector<Layer> _layers;
  std::vector<AnimatorParameter> _parameters;
  std::uint64_t _triggerBits = 0;
};

}  // namespace Engine
