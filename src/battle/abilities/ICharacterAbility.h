#pragma once

#include <memory>

#include "battle/BattleFwd.h"

namespace Feature::Gameplay {

/// An ability as its button sees it.
class ICharacterAbility {
 public:
  virtual const std::shared_ptr<Engine::Sprite>& ButtonSprite() const = 0;
  /// `cooldown` receives the seconds left, or -1 for want of a living fighter.
  virtual bool IsReady(float& cooldown) const = 0;
  /// Answers whether the request was accepted.
  virtual bool Activate() = 0;

 protected:
  ~ICharacterAbility() = default;
};

}  // namespace Feature::Gameplay
