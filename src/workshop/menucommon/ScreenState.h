#pragma once

#include "engine/assets/AssetKey.h"
#include "engine/assets/Template.h"
#include "engine/ui/PicturesAhead.h"
#include "framework/assets/AssetProvider.h"
#include "framework/popups/BasePopup.h"
#include "framework/registry/AbstractContext.h"
#include "framework/statemachine/StateBase.h"
#include "framework/tracking/MonoTracker.h"
#include "framework/ui/ScreenTouches.h"
#include "shell/navigation/IRootStateHandler.h"
#include "shell/navigation/MainCanvas.h"

namespace Feature::MenuCommon {

/// Orders the pictures of a screen that has just been placed on the canvas, before it first shows, at every size that
/// its tweens and clips take them through. A popup orders its own once it is filled in.
inline void PrepareScreenPictures(const Engine::SceneObject& screen) {
  if (!screen.GetComponent<Common::UI::Popups::BasePopup>()) Engine::PrepareInterfacePicturesAhead(screen);
}

/// Puts a template on the main canvas until the stack is disposed, and answers the `View` on its root. Its pictures
/// are ordered as it is placed, and it takes no touch for its first moment.
template <typename View>
Engine::Ref<View> InstantiateOnMainCanvas(AbstractContext& context, const Engine::Template<View>& view,
                                          DisposableStack& disposables) {
  const auto instance = Engine::Instantiate(view, context.Require<MonoTracker>().Get<UI::MainCanvas>()->MainParent());
  disposables.Push(instance->GetSceneObject());
  PrepareScreenPictures(instance->GetSceneObject());
  Common::UI::HoldOffTouches(instance->GetSceneObject());
  return instance;
}

/// A root state that shows one screen. What it loads and what it shows go when it is left.
template <typename TPayload = void>
class ScreenState : public StateBase<TPayload> {
 public:
  ScreenState(AbstractContext& context, Main::API::IRootStateHandler& stateHandler)
      : _abstractContext(context),
        _stateHandler(stateHandler),
        _assetProvider(this->Disposables.Push(context.Require<AssetProviderFactory>().Create())) {}

  Engine::Task<> OnExit(Engine::CancellationToken) override { return {}; }

 protected:
  Engine::Task<> LoadScreen(std::string key, Engine::CancellationToken token) {
    _screenTemplate = co_await _assetProvider->template LoadAsset<Engine::ObjectTemplate>(std::move(key), token);
  }

  template <typename View>
  Engine::Ref<View> InstantiateScreen() {
    return InstantiateOnMainCanvas<View>(_abstractContext, _screenTemplate, this->Disposables);
  }

  AbstractContext& _abstractContext;
  Main::API::IRootStateHandler& _stateHandler;
  const std::shared_ptr<IAssetProvider> _assetProvider;
  std::shared_ptr<Engine::ObjectTemplate> _screenTemplate;
};

}  // namespace Feature::MenuCommon
