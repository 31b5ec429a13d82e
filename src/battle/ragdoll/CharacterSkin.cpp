/*
 * Loads a skin's limb data and copies it onto a rig's transforms, joints and sprite renderers.
 * Limbs are paired purely by their index in the two lists, so both must keep the same order. The
 * overload without arguments uses the assigned skin and hands it to the other one.
 */
#include "battle/ragdoll/CharacterSkin.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/Joint2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Feature::Gameplay {

void CharacterSkin::LimbData::Describe(Engine::Fields& fields) {
  fields("RootLocalPosition", RootLocalPosition);
  fields("JointAnchor", JointAnchor);
  fields("JointConnectedAnchor", JointConnectedAnchor);
  fields("SpriteLocalPosition", SpriteLocalPosition);
  fields("Sprite", Sprite);
  fields("SpriteColor", SpriteColor);
  fields("SpriteOrderInLayer", SpriteOrderInLayer);
}

void CharacterSkin::Describe(Engine::Fields& fields) { fields("Limbs", Limbs); }

void CharacterSkinApplier::LimbLinks::Describe(Engine::Fields& fields) {
  fields("RootTransform", RootTransform);
  fields("Joint", Joint);
  fields("SpriteTransform", SpriteTransform);
  fields("SpriteRenderer", SpriteRenderer);
}

// Each link is checked on its own, so a limb without a joint still takes its position and picture.
void CharacterSkinApplier::LimbLinks::Apply(const CharacterSkin::LimbData& data) const {
  if (RootTransform) RootTransform->SetLocalPosition(data.RootLocalPosition);
  if (Joint) {
    // A hinge draws its two anchors together, so both have to match the limb position written
    // above, or the joint pulls the limb out of place.
    Joint->SetAnchor(data.JointAnchor);
    Joint->SetConnectedAnchor(data.JointConnectedAnchor);
  }
  if (SpriteTransform) SpriteTransform->SetLocalPosition(data.SpriteLocalPosition);
  if (SpriteRenderer) {
    // The sprite is passed on as the skin has it, even when it is null.
    SpriteRenderer->SetSprite(data.Sprite);
    SpriteRenderer->SetColor(data.SpriteColor);
    SpriteRenderer->SetSortingOrder(data.SpriteOrderInLayer);
  }
}

void CharacterSkinApplier::Describe(Engine::Fields& fields) {
  fields("_limbs", _limbs);
  fields("_skin", _skin);
}

void CharacterSkinApplier::ApplySkinData() {
  // Nothing on the rig is changed in this case.
  if (!_skin) return Engine::Log::Error("Skin object is not set up.");
  ApplySkinData(*_skin);
}

void CharacterSkinApplier::ApplySkinData(const CharacterSkin& skin) {
  // A mismatch is reported but does not stop the work. With 10 limbs in the skin and 12 on the
  // rig, the first 10 are written and the last two keep their old look.
  if (skin.Limbs.size() != _limbs.size()) {
    Engine::Log::Error(Engine::Format("Mismatch of skin limbs ('{0}' in skin vs '{1}' in character).",
                                      skin.Limbs.size(), _limbs.size()));
  }
  for (size_t i = 0; i < std::min(skin.Limbs.size(), _limbs.size()); ++i) _limbs[i].Apply(skin.Limbs[i]);
}

}  // namespace Feature::Gameplay
