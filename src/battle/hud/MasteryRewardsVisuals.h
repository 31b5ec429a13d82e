#pragma once

#include <deque>

#include "battle/BattleFwd.h"
#include "battle/modifiers/MasteryRewardsConfig.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class AnimationClip;
class Text;
}  // namespace Engine

namespace Feature::Gameplay {

class SlowMotionEffect;

/// The name of a feat, and a line about it.
class MasteryRewardPopup final : public Engine::Component {
 public:
  void Show(std::string_view title, std::string_view description);
  void Hide() { GetSceneObject().SetActive(false); }
  float AppearanceAnimationDuration() const;

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<Engine::Text> _title;
  Engine::Ref<Engine::Text> _description;
  Engine::Ref<Engine::Animator> _animator;
  std::shared_ptr<Engine::AnimationClip> _appearanceClip;
};

/// Shows the feats one at a time, on real time. One that has had to wait gets no sound, zoom or slow motion.
class MasteryRewardsVisuals final : public Engine::Component {
 public:
  void Init(std::shared_ptr<const MasteryRewardsConfig> config, GameplayContext& context);
  void ShowReward(MasteryRewardType type);
  void StartSlowMotionInAdvance() { TryStartingCameraEffects(); }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override { _popup->Hide(); }
  void OnFrame() override;
  void ShowPopup(const MasteryRewardsConfig::MasteryRewardInfo& rule);
  void TryStartingCameraEffects();

  Engine::Ref<MasteryRewardPopup> _popup;
  Engine::Ref<SlowMotionEffect> _slowMotion;
  float _delayBetweenSlowMotionEffects = 1;
  Engine::Ref<Engine::FeedbackPlayer> _effects;

  std::shared_ptr<const MasteryRewardsConfig> _config;
  Engine::Ref<GameplayContext> _context;
  std::deque<MasteryRewardType> _queue;
  bool _popupVisible = false;
  float _popupsTimer = 0;
  float _effectsTimer = 0;
};

}  // namespace Feature::Gameplay
