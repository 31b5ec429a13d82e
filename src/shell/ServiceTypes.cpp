#include "shell/ServiceTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/FrameworkTypes.h"
#include "shell/clock/ServerProtectedTime.h"
#include "shell/identity/InstallationTokenProvider.h"
#include "shell/music/CrossfadeMusicManager.h"
#include "shell/music/FeedbackListener.h"
#include "shell/navigation/MainCanvas.h"
#include "shell/storage/StorageInstallers.h"

namespace Cogspire {

void RegisterServiceTypes(Engine::TypeRegistry& types) {
  RegisterFrameworkTypes(types);
  types.Add<Quillfen::Storage::PersistentStorageContextProcessorScriptable>();
  types.Add<Quillfen::Storage::SecureStorageContextProcessorScriptable>();
  types.Add<Quillfen::Identity::InstallationTokenContextProcessorScriptable>();
  types.Add<Quillfen::ProtectedTime::ProtectedTimeContextProcessorScriptable>();
  types.Add<Feature::MusicManager::CrossfadeMusicManager>();
  types.Add<Feature::MusicManager::MusicTracksSettings>();
  types.Add<Feature::MusicManager::FeedbackListener>();
  types.Add<Feature::UI::MainCanvas>();
  types.Add<Feature::UI::SplashScreen>();
}

}  // namespace Cogspire
