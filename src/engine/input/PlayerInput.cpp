/*
 * Compares the input of each frame with the actions listed in content and raises the single event
 * `_triggered` with the action's name. Bind subscribes a wrapper that passes on only the action it
 * was given, so many handlers share that event. At its start the component presents itself to the
 * scene's managers.
 */
#include "engine/input/PlayerInput.h"

#include <utility>
#include "engine/assets/Fields.h"
#include "engine/scene/Scene.h"

namespace Engine {

void PlayerInput::Action::Describe(Fields& fields) {
  fields("name", name);
  fields("key", key);
  fields("button", button);
  // An empty key is allowed, as it stands for an action without one.
  fields.Check(key.empty() || KeyFromName(key), "there is no such key");
}

void PlayerInput::Describe(Fields& fields) { fields("actions", _actions); }

void PlayerInput::Bind(std::string action, const Object* owner,
                       std::function<void(const InputActionContext&)> handler) {
  _triggered.Subscribe(owner, [action = std::move(action), handler = std::move(handler)](
                                  const std::string& name, const InputActionContext& context) {
    if (name == action) handler(context);
  });
}

void PlayerInput::OnStart() {
  for (const auto& manager : Scene::Current().FindAll<PlayerInputManager>()) manager->PlayerJoined.Raise(*this);
}

void PlayerInput::OnFrame() {
  // `_lastPointer` is empty before the first frame, and an empty optional differs from any
  // position, so the first frame counts as a movement.
  const bool hasPointerMoved = std::exchange(_lastPointer, Input::MousePosition()) != Input::MousePosition();
  for (const Action& action : _actions) {
    // A key goes before a button where an action names both.
    if (const std::optional<Key> key = action.key.empty() ? std::nullopt : KeyFromName(action.key)) {
      if (Input::GetKeyDown(*key)) Raise(action, InputActionPhase::Started);
      if (Input::GetKeyUp(*key)) Raise(action, InputActionPhase::Canceled);
    } else if (action.button) {
      if (Input::GetMouseButtonDown(*action.button)) Raise(action, InputActionPhase::Started);
      if (Input::GetMouseButtonUp(*action.button)) Raise(action, InputActionPhase::Canceled);
    } else if (hasPointerMoved) {
      Raise(action, InputActionPhase::Performed);
    }
  }
}

void PlayerInput::Raise(const Action& action, InputActionPhase phase) const {
  _triggered.Raise(action.name, {phase, Input::MousePosition()});
}

}  // namespace Engine
