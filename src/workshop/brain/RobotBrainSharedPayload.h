#pragma once

#include <functional>

#include "engine/ui/RectTransform.h"
#include "workshop/brain/ParallaxBackground.h"

namespace Feature::RobotBrain {

/// What the robot brain screen hands to each of its tabs.
struct RobotBrainSharedPayload {
  /// Where the tab puts its view.
  Engine::Ref<Engine::RectTransform> CustomParent;
  Engine::Ref<RobotBrain::ParallaxBackground> ParallaxBackground;
  /// To be called after any change of the inventory. May be empty.
  std::function<void()> OnScreenContentUpdated;
};

}  // namespace Feature::RobotBrain
