#pragma once

#include <memory>

#include "battle/BattleFwd.h"
#include "battle/abilities/ICharacterAbility.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Feature::Gameplay {

/// Decides when a robot uses the ability beside it. The human's is switched off.
class AIAbilityActivationLogic : public Engine::Component {};

/// An ability with a cooldown that depends on its level. A request takes effect in the ability's next physics step.
class CharacterAbilityBase : public Engine::Component, public ICharacterAbility {
 public:
  /// It starts with a full cooldown to run.
  void Init(Character& character, int level);

  const std::shared_ptr<Engine::Sprite>& ButtonSprite() const override { return _buttonSprite; }
  bool IsReady(float& cooldown) const override;
  bool Activate() override;

  const Engine::Ref<Character>& GetCharacter() const { return _character; }
  int GetLevel() const { return _level; }
  /// Absent on an ability that no robot uses.
  const Engine::Ref<AIAbilityActivationLogic>& ActivationLogic() const { return _activationLogic; }

  void Describe(Engine::Fields& fields) override;

 protected:
  void OnPhysicsStep() override;
  virtual void ActivateAbility() = 0;
  /// What this ability's level is worth, given what each level above 1 adds.
  float LevelBonus(float perLevel) const { return perLevel * static_cast<float>(_level - 1); }

 private:
  std::shared_ptr<Engine::Sprite> _buttonSprite;
  /// Seconds, at level 1.
  float _baseCooldown = 0;
  /// For each level above 1.
  float _cooldownMultiplier = 1;
  Engine::Ref<Engine::FeedbackPlayer> _activationSound;
  Engine::Ref<AIAbilityActivationLogic> _activationLogic;

  Engine::Ref<Character> _character;
  int _level = 1;
  float _cooldown = 0;
  float _cooldownTimer = 0;
  bool _activationPending = false;
};

}  // namespace Feature::Gameplay
