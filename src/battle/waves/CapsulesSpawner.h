#pragma once

#include <ranges>
#include <vector>

#include "battle/flow/MissionConfig.h"
#include "battle/flow/OnCharacterKilled.h"
#include "battle/waves/Capsule.h"

namespace Feature::Gameplay {

/// Places the mission's waves as capsules, and opens them one at a time. Its timer runs only while it is enabled.
class CapsulesSpawner final : public Engine::Component {
 public:
  void Init(GameplayContext& context);

  const Engine::Ref<GameplayContext>& Context() const { return _context; }
  /// One for each entry of each wave, scaled by the battle's difficulty.
  const std::vector<Configs::CharacterDescription>& CharacterDescriptions() const { return _characterDescriptions; }

  /// Those that are not empty yet, wave by wave.
  auto Capsules() const {
    return _capsules | std::views::join |
           std::views::filter([](const auto& capsule) { return capsule->State() != CapsuleState::Empty; });
  }
  /// Those that are opening, among the waves that have begun.
  auto ActivatingCapsules() const {
    return _capsules | std::views::take(_currentWave + 1) | std::views::join |
           std::views::filter([](const auto& capsule) { return capsule->State() == CapsuleState::Spawning; });
  }
  int NonActivatedCapsulesLeft() const;

  /// At most once in a battle. The capsule is the next to open, whatever its wave.
  void HijackRandomCapsule();

 private:
  using Mission = Data::Scriptables::MissionConfig;

  void OnPhysicsStep() override;
  void OnCharacterKilled(GameplayEvents::OnCharacterKilled event);
  /// Uses up positions from the back.
  void PlaceCapsules(const Mission::EnemiesInWave& entry, std::vector<Engine::Vector2>& positions);
  void OpenNextCapsule();
  void StartWave(int wave);
  bool HasWavesLeft() const { return _currentWave < std::ssize(_capsules); }

  Engine::Ref<GameplayContext> _context;
  std::vector<Configs::CharacterDescription> _characterDescriptions;
  /// A list for each wave.
  std::vector<std::vector<Engine::Ref<Capsule>>> _capsules;
  Engine::Ref<Capsule> _hijackedCapsule;
  int _currentWave = 0;
  float _timer = 0;
};

}  // namespace Feature::Gameplay
