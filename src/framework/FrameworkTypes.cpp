#include "framework/FrameworkTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/logging/LoggerSettings.h"
#include "platform/PlatformTypes.h"

namespace Cogspire {

void RegisterFrameworkTypes(Engine::TypeRegistry& types) {
  RegisterPlatformTypes(types);
  types.Add<Quillfen::Logging::LoggerSettings>();
}

}  // namespace Cogspire
