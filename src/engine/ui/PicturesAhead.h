#pragma once

#include <span>

#include "engine/animation/Ease.h"
#include "engine/core/Matrix.h"

namespace Engine {

class SceneObject;

/// Orders the pictures of everything below `tree`, inactive, hidden and transparent things too, at every size that the
/// tweens and clips in it take them through, times `lowest` to `highest`. What a screen or battle may show later is
/// then made while it loads, not in the middle of it. `worldToScreen` is the view that the tree is seen through, as
/// placed.
void PreparePicturesAhead(const SceneObject& tree, const Matrix& worldToScreen, float lowest = 1, float highest = 1);

/// A scale that code tweens an object through once it shows, where no tween or clip in the tree says so yet.
struct ScaleInCode {
  const SceneObject* object = nullptr;
  float from = 0;
  float to = 1;
  Ease ease = Ease::Linear;
};

/// As above, with the objects whose scale code will tween.
void PreparePicturesAhead(const SceneObject& tree, const Matrix& worldToScreen, std::span<const ScaleInCode> inCode);

/// As above, for a piece of interface: through the view that the canvas above it is drawn in.
void PrepareInterfacePicturesAhead(const SceneObject& tree, std::span<const ScaleInCode> inCode = {});

}  // namespace Engine
