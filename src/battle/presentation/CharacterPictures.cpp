/*
 * Orders pictures ahead of a battle, at the sizes and in the materials they will be drawn with.
 * One function deals with a fighter's body and weapons, one with the emojis of its brain, and one
 * with the loaded templates, the scene and the HUD. They read sizes from templates, so nothing has
 * to be spawned first. Assets that are not loaded are passed over, so loading must come before
 * these calls.
 */
#include "battle/presentation/CharacterPictures.h"

#include "battle/behaviours/AICompanionEmojis.h"
#include "battle/character/Character.h"
#include "battle/flow/GameplayContext.h"
#include "battle/level/Backdrop.h"
#include "battle/modifiers/CharacterFreeze.h"
#include "battle/presentation/CharacterDamageEffect.h"
#include "battle/presentation/CharacterOutlines.h"
#include "battle/presentation/CharacterSprites.h"
#include "battle/presentation/PreparesPictures.h"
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

/// The picture as it is, and in the fighter's outline, flash and ice, at the size that the camera shows the fighter.
void PrepareFor(const SceneObject& skin, const std::shared_ptr<Sprite>& sprite, const FighterView& view) {
  if (!sprite) return;
  // Screen pixels to one pixel of the sprite. At 100 pixels a unit, a skin scaled by -2 and a
  // sprite of 50 pixels a unit give 100 * 2 / 50 = 4. The absolute value keeps a mirrored skin
  // from giving a negative size.
  const float resolution = view.pixelsPerUnit * std::abs(skin.GetTransform().LocalScale().x) / sprite->PixelsPerUnit();
  const auto prepare = [&](const Material* look) {
    // The range runs from the normal view to the closest zoom: 4 to 6 for a magnification of 1.5.
    if (resolution > 0) return sprite->PrepareRange(resolution, resolution * view.magnification, look);
    // Without a camera the resolution is 0, and the look is ordered with no size given.
    sprite->Prepare(look);
  };
  if (const auto outlines = skin.GetComponent<CharacterOutlines>()) prepare(outlines->OutlineMaterial());
  if (const auto flash = skin.GetComponent<CharacterDamageEffect>()) prepare(flash->DamageMaterial());
  if (const auto freeze = skin.GetComponent<CharacterFreeze>()) prepare(freeze->FrozenMaterial());
  // The plain picture is ordered only for a known size.
  if (resolution > 0) prepare(nullptr);
}

/// What grows or restyles its pictures in code, below the object. A template is put back as it was.
void PrepareInCode(const SceneObject& object, const Matrix& view, float magnification) {
  for (const auto& component : object.Components()) {
    // The interface is separate from `Component`, so a dynamic cast finds the parts that have it.
    // The const is cast away because they may change themselves while they prepare.
    if (auto* part = dynamic_cast<IPreparesPictures*>(const_cast<Component*>(component.get()))) {
      part->PreparePictures(view, magnification);
    }
  }
  for (const auto& child : object.Children()) PrepareInCode(*child, view, magnification);
}

/// Everything below the object as the camera's zoom shows it, but the backdrop, which keeps its size on the screen.
void PrepareScenery(const SceneObject& object, const Matrix& view, float magnification) {
  // A backdrop prepares itself without the view or the zoom, and nothing below it is visited.
  if (const auto backdrop = object.GetComponent<Backdrop>()) return backdrop->PreparePicture();
  // A branch with no backdrop is handed over whole. Otherwise the walk goes down child by child
  // until the backdrop stands apart from its neighbours.
  if (!object.GetComponentInChildren<Backdrop>(IncludeInactive::Yes)) {
    return PreparePicturesAhead(object, view, 1, magnification);
  }
  for (const auto& child : object.Children()) PrepareScenery(*child, view, magnification);
}

}  // namespace

void PrepareCharacterPictures(const Configs::CharacterDescription& description, const IAssetProvider& assets,
                              const FighterView& view) {
  const auto skinTemplate = GetPreloadedAsset<ObjectTemplate>(assets, description.Skin.Key());
  if (!skinTemplate) return;
  const SceneObject& skin = skinTemplate->Root();
  if (const auto body = skin.GetComponent<CharacterSprites>()) {
    for (const auto& part : body->Sprites()) PrepareFor(skin, part->GetSprite(), view);
  }
  const auto& gun = description.RangedWeapon;
  // The gun is optional, and its prefab may not be loaded. Both cases end up as null and skip the
  // block.
  if (const auto weapon = gun ? GetPreloadedAsset<ObjectTemplate>(assets, gun->Prefab.Key()) : nullptr) {
    for (const auto& part : weapon->Root().GetComponentsInChildren<SpriteRenderer>(IncludeInactive::Yes)) {
      // The skin is passed, not the gun, because the scale and the effect materials are the
      // fighter's.
      PrepareFor(skin, part->GetSprite(), view);
    }
    // Its shots' flashes grow with the fighter who holds it.
    const float heldScale = std::abs(skin.GetTransform().LocalScale().x);
    // Particles need a real size, so a battle without a camera skips them.
    if (view.pixelsPerUnit > 0) {
      ParticleSystem::PrepareSprites(weapon->Root(), view.pixelsPerUnit * heldScale, view.magnification);
    }
  }
  if (const auto& blade = description.MeleeWeapon) {
    // The blade is a bare sprite with no template. `PrepareFor` accepts null if it is not loaded.
    PrepareFor(skin, GetPreloadedAsset<Sprite>(assets, blade->Visual.Key()), view);
  }
}

void PrepareBrainPictures(const Configs::CharacterDescription& description, const IAssetProvider& assets,
                          const Matrix& view, float magnification) {
  const auto skin = GetPreloadedAsset<ObjectTemplate>(assets, description.Skin.Key());
  const auto brain = GetPreloadedAsset<ObjectTemplate>(assets, description.Behaviour.Key());
  const auto character = skin ? skin->Root().GetComponent<Character>() : nullptr;
  // The emojis come from the brain, but their size comes from the canvas in the skin, so both are
  // needed.
  if (!brain || !character || !character->CharacterCanvas()) return;
  // Applied from right to left: from the canvas to the world, then to the screen.
  const Matrix canvasToScreen = view * character->CharacterCanvas()->GetTransform().LocalToWorld();
  if (const auto emojis = brain->Root().GetComponentInChildren<AICompanionEmojis>(IncludeInactive::Yes)) {
    emojis->PreparePictures(canvasToScreen, magnification);
  }
}

void PrepareBattlePictures(const Camera& camera, float magnification, const SceneObject& scene, const SceneObject& hud,
                           const Matrix& hudView) {
  const Matrix view = camera.WorldToScreen();
  AssetLibrary& library = AssetLibrary::Current();
  for (const std::string& key : library.LoadedKeys()) {
    // The library holds assets of other kinds too, and the cast drops them.
    const auto held = std::dynamic_pointer_cast<ObjectTemplate>(library.Load(key));
    if (!held) continue;
    // The length of the view's y axis is the number of screen pixels to a world unit. Particles
    // are prepared even for interface templates, which the test below leaves out of the rest.
    ParticleSystem::PrepareSprites(held->Root(), view.yAxis.Length(), magnification);
    // A piece of interface is drawn at the size of the canvas that it is placed in.
    if (!dynamic_cast<const RectTransform*>(&held->Root().GetTransform())) {
      PreparePicturesAhead(held->Root(), view, 1, magnification);
      PrepareInCode(held->Root(), view, magnification);
    }
  }
  PrepareInCode(scene, view, magnification);
  PrepareScenery(scene, view, magnification);
  // The HUD has its own view and takes no magnification, as the camera's zoom does not act on it.
  PreparePicturesAhead(hud, hudView);
}

}  // namespace Feature::Gameplay
