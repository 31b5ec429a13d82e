#include "shell/ServiceTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/FrameworkTypes.h"
#include "shell/identity/InstallationTokenProvider.h"
#include "shell/storage/StorageInstallers.h"

namespace Cogspire {

void RegisterServiceTypes(Engine::TypeRegistry& types) {
  RegisterFrameworkTypes(types);
  types.Add<Quillfen::Storage::PersistentStorageContextProcessorScriptable>();
  types.Add<Quillfen::Storage::SecureStorageContextProcessorScriptable>();
  types.Add<Quillfen::Identity::InstallationTokenContextProcessorScriptable>();
}

}  // namespace Cogspire
