#include "battle/presentation/CharacterPictures.h"

#include "battle/arena/ExplosiveBarrel.h"
#include "battle/behaviours/AICompanionEmojis.h"
#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"
#include "battle/modifiers/CharacterFreeze.h"
#include "battle/presentation/CharacterDamageEffect.h"
#include "battle/presentation/CharacterOutlines.h"
#include "battle/presentation/CharacterSprites.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PicturesAhead.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/AssetProvider.h"

namespace Feature::Gameplay {

using namespace Engine;
using Common::AssetProvider::API::AssetProviderExtensions::GetPreloadedAsset;

namespace {

void PrepareFor(const SceneObject& skin, const std::shared_ptr<Sprite>& sprite) {
  if (!sprite) return;
  if (const auto outlines = skin.GetComponent<CharacterOutlines>()) sprite->Prepare(outlines->OutlineMaterial());
  if (const auto flash = skin.GetComponent<CharacterDamageEffect>()) sprite->Prepare(flash->DamageMaterial());
  if (const auto freeze = skin.GetComponent<CharacterFreeze>()) sprite->Prepare(freeze->FrozenMaterial());
}

}  // namespace

void PrepareCharacterPictures(const Configs::CharacterDescription& description, const IAssetProvider& assets) {
  const auto skinTemplate = GetPreloadedAsset<ObjectTemplate>(assets, description.Skin.Key());
  if (!skinTemplate) return;
  const SceneObject& skin = skinTemplate->Root();
  if (const auto body = skin.GetComponent<CharacterSprites>()) {
    for (const auto& part : body->Sprites()) PrepareFor(skin, part->GetSprite());
  }
  const auto& gun = description.RangedWeapon;
  if (const auto weapon = gun ? GetPreloadedAsset<ObjectTemplate>(assets, gun->Prefab.Key()) : nullptr) {
    for (const auto& part : weapon->Root().GetComponentsInChildren<SpriteRenderer>(IncludeInactive::Yes)) {
      PrepareFor(skin, part->GetSprite());
    }
  }
  if (const auto& blade = description.MeleeWeapon) {
    PrepareFor(skin, GetPreloadedAsset<Sprite>(assets, blade->Visual.Key()));
  }
}

void PrepareBrainPictures(const Configs::CharacterDescription& description, const IAssetProvider& assets,
                          const Matrix& view, float magnification) {
  const auto skin = GetPreloadedAsset<ObjectTemplate>(assets, description.Skin.Key());
  const auto brain = GetPreloadedAsset<ObjectTemplate>(assets, description.Behaviour.Key());
  const auto character = skin ? skin->Root().GetComponent<Character>() : nullptr;
  if (!brain || !character || !character->CharacterCanvas()) return;
  const Matrix canvasToScreen = view * character->CharacterCanvas()->GetTransform().LocalToWorld();
  if (const auto emojis = brain->Root().GetComponentInChildren<AICompanionEmojis>(IncludeInactive::Yes)) {
    emojis->PreparePictures(canvasToScreen, magnification);
  }
}

void PrepareBattlePictures(const Camera& camera, float magnification, const SceneObject& scene, const SceneObject& hud,
                           const Camera& uiCamera) {
  const Matrix view = camera.WorldToScreen();
  AssetLibrary& library = AssetLibrary::Current();
  for (const std::string& key : library.LoadedKeys()) {
    const auto held = std::dynamic_pointer_cast<ObjectTemplate>(library.Load(key));
    if (!held) continue;
    ParticleSystem::PrepareSprites(held->Root(), view.yAxis.Length(), magnification);
    // A piece of interface is drawn at the size of the canvas that it is placed in.
    if (!dynamic_cast<const RectTransform*>(&held->Root().GetTransform())) {
      PreparePicturesAhead(held->Root(), view, 1, magnification);
    }
  }
  for (const auto& barrel : scene.GetComponentsInChildren<ExplosiveBarrel>(IncludeInactive::Yes)) {
    barrel->PreparePictures(view, magnification);
  }
  PreparePicturesAhead(scene, view, 1, magnification);
  PreparePicturesAhead(hud, uiCamera.WorldToScreen());
}

}  // namespace Feature::Gameplay
