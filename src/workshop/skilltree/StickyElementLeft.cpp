/*
 * Keeps an element from scrolling past a marker on the left. Init leaves a second marker at the
 * element's own place under the same parent, and each late frame puts the element at whichever of
 * the two is further right.
 */
#include "workshop/skilltree/StickyElementLeft.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace Feature::RobotSkillTree {

void StickyElementLeft::Init() {
  _isSticky = true;
  _originMarker = Engine::RectTransform::Create("StickyElementMarker", *_selfTransform->Parent());
  // With the same anchors it stays right when the window is resized.
  _originMarker->SetAnchorMin(_selfTransform->AnchorMin());
  _originMarker->SetAnchorMax(_selfTransform->AnchorMax());
  _originMarker->SetLocalPosition(_selfTransform->LocalPosition());
}

void StickyElementLeft::OnLateFrame() {
  if (!_isSticky) return;
  // The element's own position is overwritten below, so only the marker still tells where
  // scrolling would have taken it.
  const Engine::Vector2 origin = _originMarker->Position();
  // With the left marker at x = 100, an origin of 250 is kept and one of 40 becomes 100.
  _selfTransform->SetPosition({std::max(origin.x, _leftmostMarker->Position().x), origin.y});
}

void StickyElementLeft::Describe(Engine::Fields& fields) {
  fields("_selfTransform", _selfTransform).OrFromSameObject().Required();
  fields("_leftmostMarker", _leftmostMarker).Required();
}

}  // namespace Feature::RobotSkillTree
