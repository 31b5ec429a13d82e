/*
 * Adds the types of storage, identity, clock, music, user interface and debug menu to the registry
 * that the caller owns. The framework's registration runs first on the same registry, so a caller
 * needs only this one call.
 */
#include "shell/ServiceTypes.h"

#include "debug/menu/ImGuiSizeSettings.h"
#include "debug/menu/OverlayBindings.h"
#include "engine/assets/TypeRegistry.h"
#include "framework/FrameworkTypes.h"
#include "shell/clock/ServerProtectedTime.h"
#include "shell/identity/InstallationTokenProvider.h"
#include "shell/music/CrossfadeMusicManager.h"
#include "shell/music/FeedbackListener.h"
#include "shell/navigation/MainCanvas.h"
#include "shell/savefile/SaveNotice.h"
#include "shell/storage/StorageInstallers.h"

namespace Cogspire {

void RegisterServiceTypes(Engine::TypeRegistry& types) {
  RegisterFrameworkTypes(types);
  // A new component or asset type of this layer needs a line of its own in this list.
  types.Add<Quillfen::Storage::PersistentStorageContextProcessorScriptable>();
  types.Add<Quillfen::Storage::SecureStorageContextProcessorScriptable>();
  types.Add<Quillfen::Identity::InstallationTokenContextProcessorScriptable>();
  types.Add<Quillfen::ProtectedTime::ProtectedTimeContextProcessorScriptable>();
  types.Add<Feature::MusicManager::CrossfadeMusicManager>();
  types.Add<Feature::MusicManager::MusicTracksSettings>();
  types.Add<Feature::MusicManager::FeedbackListener>();
  types.Add<Feature::UI::MainCanvas>();
  types.Add<Feature::UI::SplashScreen>();
  types.Add<Feature::SaveFile::SaveNotice>();
  // The debug menu's types are added in every build. Whether the menu is created is decided later,
  // by `BootstrapState::IsDebugMenuEnabled`.
  types.Add<Quillfen::DebugMenu::Implementation::OverlayDebugMenu>();
  types.Add<Quillfen::DebugMenu::Utilities::OverlayBindings>();
  types.Add<Quillfen::DebugMenu::Utilities::KeyPressedDetector>();
  types.Add<Quillfen::DebugMenu::Utilities::SwipeDetector>();
  types.Add<Quillfen::DebugMenu::Implementation::ImGuiSizeSettings>();
}

}  // namespace Cogspire
