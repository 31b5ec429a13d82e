#pragma once

#include <array>
#include <vector>

#include "battle/character/CharacterRange.h"
#include "framework/Framework.h"

namespace Feature::Gameplay {

namespace Configs {
struct CharacterDescription;
}

/// Makes every fighter of the battle, and keeps them in the order they came.
class CharactersPool final : public Engine::Component {
 public:
  void Init(GameplayContext& context, IAssetProvider& assetProvider);

  /// The description's assets must have been preloaded.
  Engine::Ref<Character> Spawn(const Configs::CharacterDescription& description, Engine::Vector2 position,
                               Configs::CharacterType type, Configs::TeamId team);

  CharacterRange Characters() const { return {_characters, CharacterRange::Include::DeadToo}; }
  CharacterRange AliveCharacters() const { return {_characters, CharacterRange::Include::Living}; }
  /// Those of every team but `team`, in the order they came.
  CharacterRange Opponents(Configs::TeamId team) const {
    return {_opponents[static_cast<std::size_t>(team)], CharacterRange::Include::DeadToo};
  }
  CharacterRange AliveOpponents(Configs::TeamId team) const {
    return {_opponents[static_cast<std::size_t>(team)], CharacterRange::Include::Living};
  }
  bool HasEnemiesAlive() const;
  /// Everyone who has ever fought on the player's side, the destroyed included.
  const std::vector<Engine::Ref<Character>>& PlayersCharacters() const { return _playersCharacters; }
  const Engine::Ref<Character>& MainCharacter() const { return _mainCharacter; }
  const Engine::Ref<Character>& AICompanion() const { return _aiCompanion; }

 private:
  void OnPhysicsStep() override;

  void AddAbilities(const Configs::CharacterDescription& description, Character& character);
  void AddWeapons(const Configs::CharacterDescription& description, Character& character);
  void Register(Character& character);

  Engine::Ref<GameplayContext> _context;
  Engine::Ref<IAssetProvider> _assetProvider;
  static constexpr std::size_t kTeamCount = static_cast<std::size_t>(Configs::TeamId::PvpTeam3) + 1;

  std::vector<Engine::Ref<Character>> _characters;
  /// For each team, `_characters` less its own: a fighter looking for enemies passes over its friends unread.
  std::array<std::vector<Engine::Ref<Character>>, kTeamCount> _opponents;
  std::vector<Engine::Ref<Character>> _playersCharacters;
  Engine::Ref<Character> _mainCharacter;
  Engine::Ref<Character> _aiCompanion;
};

}  // namespace Feature::Gameplay
