#include "battle/presentation/CharacterPictures.h"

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

void PrepareParticlePictures(const Camera& camera) {
  const float pixelsPerUnit = camera.WorldToScreen().yAxis.Length();
  AssetLibrary& library = AssetLibrary::Current();
  for (const std::string& key : library.LoadedKeys()) {
    if (const auto held = std::dynamic_pointer_cast<ObjectTemplate>(library.Load(key))) {
      ParticleSystem::PrepareSprites(held->Root(), pixelsPerUnit);
    }
  }
}

}  // namespace Feature::Gameplay
