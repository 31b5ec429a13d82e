#pragma once

#include "engine/core/Matrix.h"

namespace Engine {

class SceneObject;

/// Orders the pictures of everything below `tree`, inactive, hidden and transparent things too, at every size that the
/// tweens and clips in it take them through, times `lowest` to `highest`. What a screen or battle may show later is
/// then made while it loads, not in the middle of it. `worldToScreen` is the view that the tree is seen through, as
/// placed.
void PreparePicturesAhead(const SceneObject& tree, const Matrix& worldToScreen, float lowest = 1, float highest = 1);

}  // namespace Engine
