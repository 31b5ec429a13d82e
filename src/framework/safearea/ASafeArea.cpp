/*
 * Turns the screen's safe area into one inset for each side and leaves it to the derived class to
 * place the panel. A change of the canvas only sets a flag, and the next `OnFrame` does the
 * layout, so several changes cost one pass.
 */
#include "framework/safearea/ASafeArea.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "framework/safearea/CanvasChangeDetector.h"

namespace QuillfenModules::SafeArea {

// In this order `std::max` hands on a NaN, for the caller to refuse.
float ASafeArea::Side::Inset(float unsafe) const { return isRespected ? addMargin + std::max(unsafe, minMargin) : 0; }

void ASafeArea::Describe(Engine::Fields& fields) {
  fields("m_hasLeftSafeArea", m_left.isRespected);
  fields("m_minLeftMargin", m_left.minMargin);
  fields("m_addLeftMargin", m_left.addMargin);
  fields("m_hasRightSafeArea", m_right.isRespected);
  fields("m_minRightMargin", m_right.minMargin);
  fields("m_addRightMargin", m_right.addMargin);
  fields("m_hasBottomSafeArea", m_bottom.isRespected);
  fields("m_minBottomMargin", m_bottom.minMargin);
  fields("m_addBottomMargin", m_bottom.addMargin);
  fields("m_hasTopSafeArea", m_top.isRespected);
  fields("m_minTopMargin", m_top.minMargin);
  fields("m_addTopMargin", m_top.addMargin);
}

void ASafeArea::OnEnable() {
  if (!m_rootCanvas) return;
  changeDetector->OnChanged.Subscribe(this, &ASafeArea::SetDirty);
  Prepare();
  UpdateLayout();
}

void ASafeArea::OnDisable() {
  if (changeDetector) changeDetector->OnChanged.Unsubscribe(this);
}

void ASafeArea::OnFrame() {
  if (std::exchange(m_isDirty, false)) UpdateLayout();
  // `OnEnable` did nothing while there was no canvas, so it is run again to subscribe and lay out.
  if (!m_rootCanvas && FindRootCanvas()) OnEnable();
}

bool ASafeArea::FindRootCanvas() {
  const Engine::Ref<Engine::Canvas> nearest = GetComponentInParent<Engine::Canvas>();
  if (!nearest) return false;
  m_rootCanvas = nearest->RootCanvas();
  changeDetector = CanvasChangeDetector::GetDetector(*m_rootCanvas);
  SetDirty();
  return true;
}

void ASafeArea::UpdateLayout() {
  if (!IsActiveAndEnabled() || !m_rootCanvas) return;
  CalculateOffsets();
  UpdateAnchors();
}

void ASafeArea::CalculateOffsets() {
  const SafeAreaOffsets unsafe = Utils::GetScaledSafeAreaOffsets(*m_rootCanvas, GetTransform());
  // With a minimum of 20 and an addition of 10, an unsafe 44 gives 54 and an unsafe 0 gives 30. A
  // side that is not respected gives 0, even for a NaN.
  const SafeAreaOffsets insets{m_left.Inset(unsafe.left), m_right.Inset(unsafe.right), m_bottom.Inset(unsafe.bottom),
                               m_top.Inset(unsafe.top)};
  // One NaN rejects all four sides, and the panel keeps its last good insets.
  if (insets.IsValid()) m_offset = insets;
}

}  // namespace QuillfenModules::SafeArea
