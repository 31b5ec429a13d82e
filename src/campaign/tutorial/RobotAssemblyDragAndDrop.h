/*
 * Ties the pointer handlers to the robot parts and the assembly view: Init hands over the delegate
 * for results and the camera. HasReached reads the step flags from the view and keeps no copy of
 * them here, so the view has to be set before it is called.
 */
#pragma once

#include <vector>

#include "campaign/tutorial/RobotAssemblyView.h"
#include "engine/ui/PointerEvent.h"

namespace Feature::Tutorial {

class TutorialRobotPart;

/// Takes every touch of the assembly area, and moves the part under the finger.
class RobotAssemblyDragAndDrop final : public Engine::Component,
                                       public Engine::IPointerHandler,
                                       public Engine::IDragHandler {
 public:
  void Init(RobotAssemblyView::IRobotAssemblyViewDelegate& delegate, Engine::Ref<Engine::Camera> camera);
  void ShowHand() { UpdateHandVisibility(); }
  void UpdateHandVisibility();
  void CheckIfAllPartsInstalled();

  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;

 private:
  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;
  void PickUpPartAt(Engine::Vector2 screenPosition);
  void ReportInstalled(const TutorialRobotPart& part);
  // True if at least one flag in step has been reached. With StartAssembly and HeadInstalled
  // reached (1 | 2 = 3), HeadInstalled gives 3 & 2 = 2, true, and AllNormalPartsInstalled gives 3
  // & 4 = 0, false.
  bool HasReached(TutorialStep step) const { return HasAny(_robotAssemblyView->CurrentStep(), step); }

  Engine::Ref<RobotAssemblyView> _robotAssemblyView;
  /// Optional.
  Engine::Ref<Engine::SceneObject> _tutorialHand;

  /// From the back to the front.
  std::vector<Engine::Ref<TutorialRobotPart>> _parts;
  Engine::Ref<RobotAssemblyView::IRobotAssemblyViewDelegate> _delegate;
  Engine::Ref<Engine::Camera> _camera;
  Engine::Ref<TutorialRobotPart> _activePart;
  bool _anyPartInstalled = false;
};

}  // namespace Feature::Tutorial
