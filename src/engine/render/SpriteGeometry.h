#pragma once

#include "engine/render/Mesh.h"

namespace Engine {
class Sprite;
}

/// The ways of spreading a sprite over an area of another size. `unitsPerPixel` is how long one of the sprite's pixels
/// is in the area's units; it sets the size of the borders and tiles.
namespace Engine::SpriteGeometry {

/// Keeps the sprite's corners and stretches the rest. Borders shrink in proportion where the area is too small for
/// them.
void AddSliced(Mesh& mesh, const Sprite& sprite, const Rect& area, float unitsPerPixel, Color32 color = {},
               bool fillCenter = true);

/// Keeps the sprite's corners and repeats the rest from the bottom left, cutting the last tiles short.
void AddTiled(Mesh& mesh, const Sprite& sprite, const Rect& area, float unitsPerPixel, Color32 color = {},
              bool fillCenter = true);

}  // namespace Engine::SpriteGeometry
