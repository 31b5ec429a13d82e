#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the engine's components and asset types.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace Engine
