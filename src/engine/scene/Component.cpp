/*
 * Passes changes in whether and when a component runs on to the current scene.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace Engine {

const std::string& Component::Name() const { return _object->Name(); }

void Component::SetEnabled(bool isEnabled) {
  if (_isEnabled == isEnabled) return;
  _isEnabled = isEnabled;
  // Until the component is created, the flag alone is kept.
  if (_isCreated) Scene::Current().Refresh(*this);
}

void Component::Ignore(Pass pass) {
  const auto index = static_cast<std::size_t>(pass);
  Scene::Current().LeaveList(*this, index);
  _places[index] = kNeverListed;
}

}  // namespace Engine
