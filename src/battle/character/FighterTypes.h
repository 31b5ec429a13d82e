#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Feature::Gameplay {

/// Everything that the templates of fighters, guns and bullets are made of.
void RegisterFighterTypes(Engine::TypeRegistry& types);

}  // namespace Feature::Gameplay
