/*
 * Loads a character's four mood portraits together and returns them in the same per-mood shape.
 */
#include "dialogs/model/DialogCharacterPortraits.h"

#include "engine/assets/Template.h"
#include "framework/assets/AssetProvider.h"

namespace Feature::Dialogs::DialogCharacterSpritesExtensions {

// The parameters are values because the coroutine then owns copies that outlive the caller's
// across a suspension.
Engine::Task<LoadedPortraits> Load(DialogCharacterPortraits<Engine::AssetReferenceTo<Engine::ObjectTemplate>> portraits,
                                   std::shared_ptr<IAssetProvider> provider, Engine::CancellationToken token) {
  const auto neutral = provider->LoadAsset<Engine::ObjectTemplate>(portraits.Neutral.Key(), token);
  const auto happy = provider->LoadAsset<Engine::ObjectTemplate>(portraits.Happy.Key(), token);
  const auto sad = provider->LoadAsset<Engine::ObjectTemplate>(portraits.Sad.Key(), token);
  const auto angry = provider->LoadAsset<Engine::ObjectTemplate>(portraits.Angry.Key(), token);
  co_await Engine::WhenAll(neutral, happy, sad, angry);
  // Filled by position. The four results share one type, so a swapped pair would compile and show
  // the wrong mood.
  co_return LoadedPortraits{neutral.GetResult(), happy.GetResult(), sad.GetResult(), angry.GetResult()};
}

}  // namespace Feature::Dialogs::DialogCharacterSpritesExtensions
