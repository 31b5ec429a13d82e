/*
 * Tells the tower screen whether a floor was just completed.
 */
#pragma once

namespace Feature::Modes {

struct RadiationZoneModeScreenStatePayload {
  bool JustCompletedTowerFloor = false;
};

}  // namespace Feature::Modes
