#include "engine/EngineTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Layer.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
  types.Add<LayerSettings>();
  RegisterPhysicsTypes(types);
  RegisterRenderTypes(types);
}

}  // namespace Engine
