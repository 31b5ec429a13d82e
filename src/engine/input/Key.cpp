/*
 * Converts between keys and SDL's names for them by plain casts, as Key shares SDL's key codes; a
 * name unknown to SDL gives nothing.
 */
#include "engine/input/Key.h"

#include <SDL_keyboard.h>

namespace Engine {

std::optional<Key> KeyFromName(std::string_view name) {
  const SDL_Keycode code = SDL_GetKeyFromName(std::string(name).c_str());
  if (code == SDLK_UNKNOWN) return std::nullopt;
  return static_cast<Key>(code);
}

std::string KeyName(Key key) { return SDL_GetKeyName(static_cast<SDL_Keycode>(key)); }

}  // namespace Engine
