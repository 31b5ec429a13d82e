/*
 * Shows a fighter's health on two strips. Every frame the bar compares the health ratio with the
 * top strip's fill; on a change it sets the top strip at once and starts a tween that brings the
 * bottom one after it.
 */
#include "battle/hud/HealthBar.h"

#include "battle/character/Character.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Feature::Gameplay {

using namespace Engine;

void HealthBarSlider::Describe(Fields& fields) { fields("_image", _image).OrFromSameObject().Required(); }

float HealthBarSlider::Value() const { return _image->FillAmount(); }
void HealthBarSlider::SetValue(float value) { _image->SetFillAmount(value); }
void HealthBarSlider::SetColor(Color color) { _image->SetColor(color); }

void HealthBar::Describe(Fields& fields) {
  fields("_character", _character).Required();
  fields("_topSlider", _topSlider).Required();
  fields("_bottomSlider", _bottomSlider).Required();
  fields("_friendlyColor", _friendlyColor);
  fields("_enemyColor", _enemyColor);
  fields("_changeDuration", _changeDuration);
  fields.Check(_changeDuration >= 0, "_changeDuration must not be negative: 0 moves the lagging bar at once");
}

void HealthBar::OnStart() {
  _topSlider->SetColor(_character->GetTeamId() == Configs::TeamId::Player ? _friendlyColor : _enemyColor);
}

void HealthBar::OnFrame() {
  if (_character->IsDead()) return GetSceneObject().SetActive(false);
  const float ratio = _character->Health().HealthRatio();
  // The top strip's fill serves as the last ratio shown. Without this test the tween would be
  // restarted every frame.
  if (Math::Approximately(ratio, _topSlider->Value())) return;

  _topSlider->SetValue(ratio);
  // Two tweens must not drive one strip. If health drops to 0.4 while the strip is still at 0.8 on
  // its way to 0.6, it heads from 0.8 straight to 0.4.
  Tween::KillAll(*_bottomSlider);
  Tweens::Property(*_bottomSlider, &HealthBarSlider::Value, &HealthBarSlider::SetValue, ratio, _changeDuration);
}

}  // namespace Feature::Gameplay
