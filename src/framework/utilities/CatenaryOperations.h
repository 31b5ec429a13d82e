#pragma once

#include "engine/core/Vector2.h"

/// The curve of a rope that hangs between two points. A larger `a` is a flatter curve.
namespace Common::UtilitiesExtensions::CatenaryOperations {

struct Catenary {
  float a = 1;
  Engine::Vector2 offset;
};

float CatenaryValue(float x, float a, float offsetX, float offsetY);
float CatenaryLength(Engine::Vector2 from, Engine::Vector2 to, float a, Engine::Vector2 offset);
Engine::Vector2 DetermineCatenaryOffset(Engine::Vector2 from, Engine::Vector2 to, float a);
/// Always answers a curve; a rope that cannot hang so is reported in the engine's log.
Catenary DetermineCatenaryParameters(Engine::Vector2 from, Engine::Vector2 to, float length);

}  // namespace Common::UtilitiesExtensions::CatenaryOperations
