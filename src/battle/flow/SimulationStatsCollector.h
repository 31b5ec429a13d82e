/*
 * Declares the component that tallies a battle's kills from Init until it is disabled, and shares
 * the running totals with readers.
 */
#pragma once

#include "battle/BattleFwd.h"
#include "battle/flow/OnCharacterKilled.h"
#include "battle/flow/SimulationResult.h"
#include "engine/scene/Component.h"
#include "framework/events/IEventBus.h"

namespace Feature::Gameplay {

/// Counts the enemies killed in a battle, and what they are worth.
class SimulationStatsCollector final : public Engine::Component {
 public:
  void Init(GameplayContext& context);

  // Readers share the collector's own object, so the numbers they see go on changing with later
  // kills.
  std::shared_ptr<const SimulationStats> GetSimulationStats() const { return _simulationStats; }

 private:
  void OnDisable() override;
  void OnCharacterKilled(const GameplayEvents::OnCharacterKilled& kill);
  float RewardWeight() const;
  int& KillCountOf(Engine::Ref<Character> attacker) const;

  Engine::Ref<GameplayContext> _context;
  std::shared_ptr<Modules::EventBus::ISubscription> _characterDiedSubscription;
  // Created with the component, so the getter gives zeroed statistics, not null, even before Init.
  std::shared_ptr<SimulationStats> _simulationStats = std::make_shared<SimulationStats>();
};

}  // namespace Feature::Gameplay
