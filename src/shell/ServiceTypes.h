#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Cogspire {

/// Registers the components and asset types of this floor and of those below it.
void RegisterServiceTypes(Engine::TypeRegistry& types);

}  // namespace Cogspire
