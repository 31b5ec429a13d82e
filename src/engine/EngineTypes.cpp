#include "engine/EngineTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Layer.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) { types.Add<LayerSettings>(); }

}  // namespace Engine
