/*
 * Carries one robot part through a drag. BeginDrag decides whether the finger holds it, Drag moves
 * it and turns it upright, and EndDrag either installs it or falls back to CancelDrag. The pose
 * recorded in OnCreate is both the starting point of the turning and the pose that CancelDrag
 * restores.
 */
#include "campaign/tutorial/TutorialRobotPart.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Tutorial {

using namespace Engine;

void TutorialRobotPart::OnCreate() {
  _transform = RectTransform::Of(*this);
  _parent = RectTransform::Of(*GetSceneObject().Parent());
  _initialPosition = _transform->AnchoredPosition();
  _initialRotation = _transform->LocalRotation();
  _initialScale = _transform->LocalScale();
}

bool TutorialRobotPart::BeginDrag(Vector2 screenPosition, const Camera* camera) {
  // An installed part refuses the touch, so it cannot be picked up again.
  if (_isInstalled || !_transform->ContainsScreenPoint(screenPosition, camera)) return false;
  const auto pointer = _parent->ScreenToLocalPoint(screenPosition, camera);
  if (!pointer) return false;
  _isDragging = true;
  // Keeps the part from jumping to the finger. A part at (100, 50) touched at (110, 45) gets the
  // offset (-10, 5); with the finger at (200, 100) it lies at (190, 105).
  _dragOffset = _transform->AnchoredPosition() - *pointer;
  _transform->SetLocalScale(Vector2::One());
  // An animator left running could overwrite the pose that the drag sets.
  if (Animator) Animator->SetEnabled(false);
  return true;
}

void TutorialRobotPart::Drag(Vector2 screenPosition, const Camera* camera) {
  const auto pointer = _parent->ScreenToLocalPoint(screenPosition, camera);
  if (!_isDragging || !pointer) return;
  const Vector2 position = *pointer + _dragOffset;
  _transform->SetAnchoredPosition(position);
  // Goes from 0 at the starting place to 1 at the target. With 400 to cover and 100 left it is
  // 0.75, so a rotation of 40 degrees has shrunk to 10.
  const float nearness = Math::InverseLerp(DistanceToTarget(_initialPosition), 0, DistanceToTarget(position));
  _transform->SetLocalRotation(Math::LerpAngle(_initialRotation, 0, nearness));
}

void TutorialRobotPart::EndDrag(Vector2 screenPosition, const Camera* camera) {
  // Moves the part to the point of release first, so that the distance is judged there. If the
  // point cannot be mapped, the last position counts.
  Drag(screenPosition, camera);
  // A part exactly at the limit is still installed.
  if (DistanceToTarget(_transform->AnchoredPosition()) > _targetDistance) return CancelDrag();
  _isDragging = false;
  _isInstalled = true;
  _targetTransform->GetSceneObject().SetActive(true);
  GetSceneObject().SetActive(false);
}

void TutorialRobotPart::CancelDrag() {
  _isDragging = false;
  _transform->SetAnchoredPosition(_initialPosition);
  _transform->SetLocalRotation(_initialRotation);
  _transform->SetLocalScale(_initialScale);
}

float TutorialRobotPart::DistanceToTarget(Vector2 position) const {
  // Anchored positions can be compared directly because both transforms have the same parent and
  // anchors.
  return Distance(position, _targetTransform->AnchoredPosition());
}

void TutorialRobotPart::Describe(Fields& fields) {
  fields("_targetTransform", _targetTransform).Required();
  fields("_targetDistance", _targetDistance);
  fields("Animator", Animator);
  fields("IsSkeleton", IsSkeleton);
  fields("IsHead", IsHead);
  fields("AnalyticsId", AnalyticsId);
}

}  // namespace Feature::Tutorial
