/*
 * Keeps two flags and redraws from both after either changes, so the setters may be called in any
 * order. Clicks are passed on without a look at the flags.
 */
#include "workshop/fusing/FuseButton.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Feature::InventoryScreen::UI {

void FuseButton::SetUnlocked(bool isUnlocked) {
  _isUnlocked = isUnlocked;
  UpdateVisualState();
}

void FuseButton::SetCanFuse(bool canFuse) {
  _canFuse = canFuse;
  UpdateVisualState();
}

void FuseButton::UpdateVisualState() {
  _fuseButtonItemScreen->SetActive(_isUnlocked);
  // While locked, the shine is left as it was, but _canFuse is remembered: SetCanFuse(true) and
  // then SetUnlocked(true) turns on badge, rays and animation.
  if (!_isUnlocked) return;
  _canFuseBadge->SetActive(_canFuse);
  _fuseButtonRays->SetActive(_canFuse);
  _fuseAnimation->SetEnabled(_canFuse);
}

void FuseButton::Describe(Engine::Fields& fields) {
  fields("_fuseButton", _fuseButton).Required();
  fields("_fuseButtonItemScreen", _fuseButtonItemScreen).Required();
  fields("_fuseButtonRays", _fuseButtonRays).Required();
  fields("_canFuseBadge", _canFuseBadge).Required();
  fields("_fuseAnimation", _fuseAnimation).Required();
}

void FuseButton::OnCreate() {
  _fuseButton->OnClick.Subscribe(this, [this] { OnFuseButtonClicked.Raise(); });
}

}  // namespace Feature::InventoryScreen::UI
