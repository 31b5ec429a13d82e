#pragma once

#include <iterator>
#include <vector>

#include "battle/character/Character.h"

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
      if (character && (_include == Include::DeadToo || !character->IsDead())) return;
    }
  }

  const std::vector<Engine::Ref<Character>>* _characters;
  Include _include;
  size_t _index = 0;
};

}  // namespace Feature::Gameplay
