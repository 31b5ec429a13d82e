/*
 * Lets the player drag robot parts into place and reports each installed part to the view and the
 * delegate. Pointer down picks a part, drag moves it and pointer up drops it, with _activePart
 * linking the three. The tutorial step decides what can be picked up: nothing before the assembly
 * starts, and the skeleton only after all the normal parts.
 */
#include "campaign/tutorial/RobotAssemblyDragAndDrop.h"

#include <algorithm>

#include "campaign/tutorial/TutorialRobotPart.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Feature::Tutorial {

using namespace Engine;

void RobotAssemblyDragAndDrop::OnCreate() { _parts = GetComponentsInChildren<TutorialRobotPart>(); }

void RobotAssemblyDragAndDrop::Init(RobotAssemblyView::IRobotAssemblyViewDelegate& delegate, Ref<Camera> camera) {
  _delegate = delegate;
  _camera = camera;
}

void RobotAssemblyDragAndDrop::OnPointerDown(const PointerEvent& event) {
  _robotAssemblyView->OnClick();
  // A press can arrive while a part is still held, so that drag is cancelled before another part
  // is picked.
  if (_activePart) std::exchange(_activePart, nullptr)->CancelDrag();
  if (HasReached(TutorialStep::StartAssembly)) PickUpPartAt(event.position);
  UpdateHandVisibility();
}

void RobotAssemblyDragAndDrop::PickUpPartAt(Vector2 screenPosition) {
  // Goes from the back of the list, where the part picked up last sits, so that it is tried first.
  // A part that refuses the drag leaves the press to the ones before it.
  for (auto part = _parts.end(); part != _parts.begin();) {
    --part;
    if ((*part)->IsSkeleton && !HasReached(TutorialStep::AllNormalPartsInstalled)) continue;
    if (!(*part)->BeginDrag(screenPosition, _camera.Get())) continue;
    _activePart = *part;
    // Moves the part to the end and keeps the order of the others: picking B from A, B, C, D gives
    // A, C, D, B. The sibling order is changed below to match.
    std::rotate(part, part + 1, _parts.end());
    SceneObject& object = _activePart->GetSceneObject();
    return object.SetSiblingIndex(object.Parent()->ChildCount());
  }
}

void RobotAssemblyDragAndDrop::OnDrag(const PointerEvent& event) {
  if (_activePart) _activePart->Drag(event.position, _camera.Get());
}

void RobotAssemblyDragAndDrop::OnPointerUp(const PointerEvent& event) {
  if (!_activePart) return;
  _activePart->EndDrag(event.position, _camera.Get());
  if (_activePart->IsInstalled()) ReportInstalled(*_activePart);
  // Cleared before the hand is updated, since the hand stays hidden while a part is held.
  _activePart = nullptr;
  UpdateHandVisibility();
}

void RobotAssemblyDragAndDrop::ReportInstalled(const TutorialRobotPart& part) {
  _anyPartInstalled = true;
  _robotAssemblyView->OnPartInstalled();
  _delegate->OnPartInstalled(part.AnalyticsId);
  if (part.IsHead) _delegate->OnHeadInstalled();
  if (part.IsSkeleton) _delegate->OnRobotAssembled();
  CheckIfAllPartsInstalled();
}

void RobotAssemblyDragAndDrop::UpdateHandVisibility() {
  // The hand is optional.
  if (!_tutorialHand) return;
  _tutorialHand->SetActive(!_anyPartInstalled && !_activePart && HasReached(TutorialStep::StartAssembly));
}

void RobotAssemblyDragAndDrop::CheckIfAllPartsInstalled() {
  // Keeps the announcement from being repeated once the step has been reached, as when the
  // skeleton itself is installed.
  if (HasReached(TutorialStep::AllNormalPartsInstalled)) return;
  if (!std::ranges::all_of(_parts, [](const auto& part) { return part->IsSkeleton || part->IsInstalled(); })) return;
  _delegate->OnAllNormalPartsInstalled();
  for (const auto& part : _parts) {
    // The skeleton's animator is switched on only now, when the skeleton is next to be dragged.
    if (part->IsSkeleton && part->Animator) part->Animator->SetEnabled(true);
  }
}

void RobotAssemblyDragAndDrop::Describe(Fields& fields) {
  fields("_robotAssemblyView", _robotAssemblyView).Required();
  fields("_tutorialHand", _tutorialHand);
}

}  // namespace Feature::Tutorial
