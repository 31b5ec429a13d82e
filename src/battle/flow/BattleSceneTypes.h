#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Feature::Gameplay {

/// Everything that the battle's setups, camera, HUD and loose objects are made of.
void RegisterBattleSceneTypes(Engine::TypeRegistry& types);

}  // namespace Feature::Gameplay
