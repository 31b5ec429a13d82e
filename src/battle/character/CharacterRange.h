#pragma once

#include <iterator>
#include <vector>

#include "battle/character/Character.h"
#include "engine/core/Memory.h"

namespace Feature::Gameplay {

/// Walks a list of fighters, passing over the destroyed and perhaps the dead. It allocates nothing, and the loop's body
/// may kill and spawn fighters.
class CharacterRange {
 public:
  enum class Include { Living, DeadToo };

  CharacterRange(const std::vector<Engine::Ref<Character>>& characters, Include include)
      : _characters(&characters), _include(include) {
    SkipUnwanted();
  }

  CharacterRange begin() const { return *this; }
  std::default_sentinel_t end() const { return {}; }

  Character& operator*() const { return *(*_characters)[_index]; }
  bool operator==(std::default_sentinel_t) const { return _index >= _characters->size(); }
  CharacterRange& operator++() {
    ++_index;
    SkipUnwanted();
    return *this;
  }

 private:
  void SkipUnwanted() {
    for (; _index < _characters->size(); ++_index) {
      const Character* character = (*_characters)[_index].Get();
      if (character && (_include == Include::DeadToo || !character->IsDead())) return AskAhead();
    }
  }

  /// Fighters lie scattered in memory: asking early for one further along spares waiting for it when it comes. Its
  /// team, flags and health come first, and its transform is in its first line.
  void AskAhead() const {
    if (_index + kLookAhead >= _characters->size()) return;
    Engine::Prefetch((*_characters)[_index + kLookAhead].Get(), kBytesAhead);
  }

  static constexpr std::size_t kLookAhead = 4;
  static constexpr std::size_t kBytesAhead = 3 * Engine::kCacheLineBytes;

  const std::vector<Engine::Ref<Character>>* _characters;
  Include _include;
  size_t _index = 0;
};

}  // namespace Feature::Gameplay
