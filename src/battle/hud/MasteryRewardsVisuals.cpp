/*
 * Announces earned feats one popup at a time. ShowReward shows a reward at once, with camera
 * effects and sound, or queues it while a popup is up; OnFrame then times the popups and works
 * through the queue. Init has to come first, as it supplies the config and the context.
 */
#include "battle/hud/MasteryRewardsVisuals.h"

#include "battle/camera/GameplayCamera.h"
#include "battle/flow/GameplayContext.h"
#include "battle/hud/SlowMotionEffect.h"
#include "engine/animation/Animator.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/ui/Text.h"

namespace Feature::Gameplay {

using namespace Engine;

void MasteryRewardPopup::Describe(Fields& fields) {
  fields("_title", _title).Required();
  fields("_description", _description).Required();
  fields("_animator", _animator).OrFromSameObject().Required();
  fields("_appearanceClip", _appearanceClip).Required();
}

void MasteryRewardPopup::Show(std::string_view title, std::string_view description) {
  GetSceneObject().SetActive(true);
  _title->SetText(title);
  _description->SetText(description);
  _animator->SetTrigger("OnPlay");
}

float MasteryRewardPopup::AppearanceAnimationDuration() const { return _appearanceClip->Length(); }

void MasteryRewardsVisuals::Describe(Fields& fields) {
  fields("_popup", _popup).Required();
  fields("_slowMotion", _slowMotion).OrFromSameObject().Required();
  fields("_delayBetweenSlowMotionEffects", _delayBetweenSlowMotionEffects);
  fields("_effects", _effects);
}

void MasteryRewardsVisuals::Init(std::shared_ptr<const MasteryRewardsConfig> config, GameplayContext& context) {
  _config = std::move(config);
  _context = context;
}

void MasteryRewardsVisuals::ShowReward(MasteryRewardType type) {
  const auto* rule = _config->RewardInfo(type);
  // A type without a rule never enters the queue, which lets OnFrame dereference the rule it looks
  // up.
  if (!rule) return;
  if (_popupVisible) return _queue.push_back(type);

  // Has to precede ShowPopup, which marks the popup visible and restarts the effects timer; either
  // can hold the effects back.
  TryStartingCameraEffects();
  ShowPopup(*rule);
  if (_effects && rule->Sound) {
    _effects->SetSound(rule->Sound);
    _effects->Play();
  }
}

void MasteryRewardsVisuals::OnFrame() {
  // Both timers run on real time, so slow motion does not stretch them.
  _effectsTimer -= Clock::RealFrameTime();
  if (!_popupVisible) return;
  _popupsTimer -= Clock::RealFrameTime();
  if (_popupsTimer > 0) return;

  if (_queue.empty()) {
    _popup->Hide();
    _popupVisible = false;
  } else {
    // A queued reward gets only its popup. With a 2 second clip, three rewards earned together
    // appear at about 0, 2 and 4 seconds, and the popup hides at 6.
    ShowPopup(*_config->RewardInfo(_queue.front()));
    _queue.pop_front();
  }
}

void MasteryRewardsVisuals::ShowPopup(const MasteryRewardsConfig::MasteryRewardInfo& rule) {
  _popup->Show(rule.Title, rule.Description);
  _popupVisible = true;
  _popupsTimer = _popup->AppearanceAnimationDuration();
  // Every popup restarts the pause, so the camera effects wait until the full delay has passed
  // since the latest one.
  _effectsTimer = _delayBetweenSlowMotionEffects;
}

void MasteryRewardsVisuals::TryStartingCameraEffects() {
  if (_effectsTimer > 0 || _popupVisible) return;
  _context->MainCamera()->ZoomIn(_config->ZoomInDuration);
  // Slow motion that is already on is left to run its course, while the zoom starts either way.
  if (!_slowMotion->SlowMotionEnabled())
    _slowMotion->EnableSlowMotion(_config->SlowMotionTimeScale, _config->SlowMotionDuration);
  _effectsTimer = _delayBetweenSlowMotionEffects;
}

}  // namespace Feature::Gameplay
