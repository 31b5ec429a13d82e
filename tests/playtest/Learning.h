#pragma once

#include "playtest/Playtest.h"

namespace Testing {

/// By touch alone, from the main menu and back to it: buys every skill that the points allow, in the order of the
/// chain, fuses what AI modules can be fused, and puts the rarest into the open slots.
void SpendInRobotBrain(Playtest& game);

}  // namespace Testing
