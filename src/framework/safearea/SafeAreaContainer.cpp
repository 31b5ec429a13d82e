/*
 * Anchors the panel to its parent's corners, so that offsets act as insets.
 */
#include "framework/safearea/SafeAreaContainer.h"

namespace QuillfenModules::SafeArea {

void SafeAreaContainer::Prepare() {
  Engine::RectTransform& rect = Engine::RectTransform::Of(*this);
  rect.SetAnchorMin(Engine::Vector2::Zero());
  rect.SetAnchorMax(Engine::Vector2::One());
}

void SafeAreaContainer::UpdateAnchors() {
  // The upper corner moves inward by negative offsets: a right inset of 30 becomes -30.
  Engine::RectTransform::Of(*this).SetOffsets({Offset().left, Offset().bottom}, {-Offset().right, -Offset().top});
}

}  // namespace QuillfenModules::SafeArea
