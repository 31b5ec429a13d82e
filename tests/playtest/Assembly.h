#pragma once

#include "engine/core/Vector2.h"

namespace Engine {
class Component;
}

namespace Testing {

class Playtest;

/// Where something on the main canvas is, in pixels from the bottom left.
Engine::Vector2 OnScreen(const Engine::Component& widget);

/// Reads the messages and drags the robot together, until the game has left the tutorial.
void AssembleRobot(Playtest& game);

}  // namespace Testing
