#pragma once

#include <optional>
#include <string>
#include <vector>
#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A key's or a button's action starts as that goes down and is cancelled as it comes up. The pointer's is performed
/// whenever it has moved.
enum class InputActionPhase { Started, Performed, Canceled };

struct InputActionContext {
  InputActionPhase phase = InputActionPhase::Started;
  /// Where the pointer is on the screen.
  Vector2 value;
};

/// Turns one player's keys and mouse into named actions. In content, `"actions": [{"name": "Use", "key": "E"}]`; an
/// action may name a mouse "button" instead, and one that names neither follows the pointer.
class PlayerInput final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The handler goes with its owner.
  void Bind(std::string action, const Object* owner, std::function<void(const InputActionContext&)> handler);

 private:
  struct Action {
    void Describe(Fields& fields);

    std::string name;
    std::string key;
    std::optional<MouseButton> button;
  };

  void OnStart() override;
  void OnFrame() override;
  void Raise(const Action& action, InputActionPhase phase) const;

  std::vector<Action> _actions;
  Event<const std::string&, const InputActionContext&> _triggered;
  std::optional<Vector2> _lastPointer;
};

/// Announces each player whose input comes into the scene.
class PlayerInputManager final : public Component {
 public:
  Event<PlayerInput&> PlayerJoined;
};

}  // namespace Engine
