/*
 * Drives the small widgets on a fighter: the reload ring polls the gun each frame, the reboot ring
 * shows what its caller passes in, and the follower copies its target's position and, if asked,
 * rotation.
 */
#include "battle/hud/FighterViews.h"

#include "battle/character/Character.h"
#include "battle/weapons/Weapon.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"

namespace Feature::Gameplay {

using namespace Engine;

void ReloadingView::Describe(Fields& fields) {
  fields("_character", _character).Required();
  fields("_visuals", _visuals).Required();
  fields("_progress", _progress).Required();
}

void ReloadingView::OnStart() {
  _weapon = _character->GetWeapon();
  _visuals->SetActive(false);
}

void ReloadingView::OnFrame() {
  // Without a weapon the ring stays hidden, as OnStart has already switched it off.
  if (!_weapon) return;
  // Death hides the ring even in the middle of a reload.
  const bool isReloading = !_character->IsDead() && _weapon->IsReloading();
  _visuals->SetActive(isReloading);
  if (isReloading) _progress->SetFillAmount(_weapon->ReloadingProgress());
}

void RebootingView::Describe(Fields& fields) {
  fields("_progress", _progress).Required();
  fields("_visuals", _visuals).Required();
}

void RebootingView::UpdateVisuals(bool visible, float progress) {
  _visuals->SetActive(visible);
  _progress->SetFillAmount(progress);
}

void FollowTarget::Describe(Fields& fields) {
  fields("_target", _target).Required();
  fields("_copyRotation", _copyRotation);
  fields("_positionOffset", _positionOffset);
}

void FollowTarget::OnLateFrame() {
  if (!_target) return;
  // The offset is not turned with the target: a target at (2, 1) with an offset of (0, 1) gives
  // (2, 2) at any rotation.
  GetTransform().SetPosition(_target->Position() + _positionOffset);
  if (_copyRotation) GetTransform().SetRotation(_target->Rotation());
}

}  // namespace Feature::Gameplay
