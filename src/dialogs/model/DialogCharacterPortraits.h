/*
 * Holds one value per mood and picks one of them by mood. The same template carries asset
 * references in a character's config and object templates once Load is done, so ResolveMood works
 * on both.
 */
#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "framework/Framework.h"

namespace Engine {
class ObjectTemplate;
template <typename T>
class AssetReferenceTo;
}  // namespace Engine

namespace Feature::Dialogs {

/// The chat service names a mood by its number.
enum class DialogCharacterMood { Neutral, Happy, Sad, Angry };

template <typename T>
struct DialogCharacterPortraits {
  // A template parameter, so the body is compiled only where it is called and this header need not
  // include Fields.
  void Describe(auto& fields) {
    fields("Neutral", Neutral).Required();
    fields("Happy", Happy).Required();
    fields("Sad", Sad).Required();
    fields("Angry", Angry).Required();
  }

  T Neutral;
  T Happy;
  T Sad;
  T Angry;
};

using LoadedPortraits = DialogCharacterPortraits<std::shared_ptr<Engine::ObjectTemplate>>;

namespace DialogCharacterSpritesExtensions {

Engine::Task<LoadedPortraits> Load(DialogCharacterPortraits<Engine::AssetReferenceTo<Engine::ObjectTemplate>> portraits,
                                   std::shared_ptr<IAssetProvider> provider, Engine::CancellationToken token);

/// A mood that has no name looks neutral.
template <typename T>
const T& ResolveMood(const DialogCharacterPortraits<T>& portraits, DialogCharacterMood mood) {
  switch (mood) {
    case DialogCharacterMood::Happy:
      return portraits.Happy;
    case DialogCharacterMood::Sad:
      return portraits.Sad;
    case DialogCharacterMood::Angry:
      return portraits.Angry;
    // Takes Neutral as well as a number outside the enum, such as 7, which would otherwise run off
    // the end of the function.
    default:
      return portraits.Neutral;
  }
}

}  // namespace DialogCharacterSpritesExtensions
}  // namespace Feature::Dialogs
