#pragma once

#include "support/TempFolder.h"

namespace Testing {

/// In a copy of the shipped content, moves the component of the battle's HUD, effects, crates and pickups containers
/// off their template's root: each template becomes the one child of a new root, which keeps the file's key.
void PutTheBattlesContainersBelowANewRoot(const TempFolder& content);

}  // namespace Testing
