#pragma once

#include <SDL.h>

#include <memory>

/// Owning pointers to SDL's objects. For the engine's own source files only.
namespace Engine::Sdl {

template <auto Free>
struct Deleter {
  void operator()(auto* object) const { Free(object); }
};

using Surface = std::unique_ptr<SDL_Surface, Deleter<SDL_FreeSurface>>;
using Texture = std::unique_ptr<SDL_Texture, Deleter<SDL_DestroyTexture>>;
using Renderer = std::unique_ptr<SDL_Renderer, Deleter<SDL_DestroyRenderer>>;
using Window = std::unique_ptr<SDL_Window, Deleter<SDL_DestroyWindow>>;

}  // namespace Engine::Sdl
