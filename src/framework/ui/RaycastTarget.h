#pragma once

#include "engine/ui/Graphic.h"

namespace QuillfenModules::UIGoodies {

/// Draws nothing; its rectangle only catches fingers.
class RaycastTarget : public Engine::Graphic {
 public:
  void SetVerticesDirty() override {}
};

/// The same under another name: every graphic here obeys the masks around it.
class NonDrawingGraphic final : public RaycastTarget {};

}  // namespace QuillfenModules::UIGoodies
