/*
 * Loads the loading screen and drives it from the state machine's transitions. Initialize builds
 * the screen first and then waits for the save, which decides whether the logo is loaded as well.
 * After that OnBeforeExit shows the screen and OnAfterEnter hides it, both only when the target is
 * a battle. They use `_loadingScreen` unchecked, so no battle may be entered before Initialize has
 * made it.
 */
#include "shell/loading/LoadingStateMachineHook.h"

#include "engine/assets/Template.h"
#include "framework/assets/AssetProvider.h"
#include "shell/entry/RootStates.h"
#include "shell/loading/LoadingScreen.h"
#include "shell/loading/LoadingTipsConfig.h"
#include "shell/savefile/SaveFileService.h"

namespace Feature::Loading {

using namespace Engine;

namespace {

bool IsBattle(std::type_index state) {
  using namespace Implementations::Main;
  return RootStates::IsTargetOf(RootStates::Trigger::Gameplay, state);
}

}  // namespace

Task<> LoadingStateMachineHook::Initialize(Ref<Transform> loadingScreenParent,
                                           AssetProviderFactory* assetProviderFactory,
                                           Ref<SaveFile::SaveFileService> saveFileService, CancellationToken token) {
  _assetProvider = assetProviderFactory->Create();
  _saveFileService = saveFileService;
  const auto screenLoading = _assetProvider->LoadAsset<ObjectTemplate>(LoadingScreenKey, token);
  const auto tipsLoading = _assetProvider->LoadAsset<LoadingTipsConfig>(LoadingTipsConfigKey, token);
  co_await WhenAll(screenLoading, tipsLoading);
  _loadingScreen = Instantiate<LoadingScreen>(screenLoading.GetResult(), loadingScreenParent);
  _loadingScreen->Init(tipsLoading.GetResult());

  // IsNewPlayer reads the save, and SaveData throws until that has been loaded.
  co_await _saveFileService->WhenLoaded();
  if (!IsNewPlayer()) co_return;
  const auto logo = co_await _assetProvider->LoadAsset<Sprite>(LoadingLogoKey, token);
  _loadingScreen->SetLogoSprite(logo);
}

void LoadingStateMachineHook::Dispose() {
  // The checks let Dispose run even when Initialize did not get as far as making the screen or the
  // provider.
  if (_loadingScreen) Destroy(_loadingScreen->GetSceneObject());
  if (_assetProvider) _assetProvider->Dispose();
}

Task<> LoadingStateMachineHook::OnBeforeExit(HookExitPayload exitPayload, CancellationToken token) {
  if (!IsBattle(exitPayload.TargetType)) return {};
  // Asked anew at each battle: once the tutorial is passed, tips replace the logo within the same
  // run. A logo not yet loaded gives way to a tip too.
  return _loadingScreen->Show(std::move(token), _loadingScreen->HasLogoSprite() && IsNewPlayer());
}

Task<> LoadingStateMachineHook::OnAfterEnter(HookEnterPayload enterPayload, CancellationToken token) {
  return IsBattle(enterPayload.TargetType) ? _loadingScreen->Hide(std::move(token)) : Task<>();
}

bool LoadingStateMachineHook::IsNewPlayer() const {
  return !_saveFileService->SaveData().GameProgress.FirstBattleTutorialPassed;
}

}  // namespace Feature::Loading
