/*
 * Compares the canvas with its last reported state in every frame and raises `OnChanged` on a
 * difference; panels under one canvas share one detector.
 */
#include "framework/safearea/CanvasChangeDetector.h"

#include "engine/scene/SceneObject.h"

namespace QuillfenModules::SafeArea {
namespace {

constexpr float kSmallestChange = 1;

bool Differs(Engine::Vector2 a, Engine::Vector2 b) {
  return std::abs(a.x - b.x) >= kSmallestChange || std::abs(a.y - b.y) >= kSmallestChange;
}

}  // namespace

Engine::Ref<CanvasChangeDetector> CanvasChangeDetector::GetDetector(const Engine::Canvas& canvas) {
  const auto detector = canvas.GetComponent<CanvasChangeDetector>();
  return detector ? detector : canvas.GetSceneObject().AddComponent<CanvasChangeDetector>();
}

void CanvasChangeDetector::OnFrame() {
  const Engine::RectTransform& rect = Engine::RectTransform::Of(*this);
  const Engine::ScreenOrientation orientation = Engine::Screen::Orientation();
  // The stored values move only with a report, so slow drift adds up: two steps of 0.6 in width
  // are reported at the second. The orientation starts empty and equals no real one, which makes
  // the first frame report.
  if (!Differs(rect.Size(), m_previousCanvasSize) && !Differs(rect.LocalScale(), m_previousCanvasScale) &&
      !Differs(rect.LocalPosition(), m_previousCanvasPosition) && m_previousScreenOrientation == orientation) {
    return;
  }
  OnChanged.Raise();
  m_previousCanvasSize = rect.Size();
  m_previousCanvasScale = rect.LocalScale();
  m_previousCanvasPosition = rect.LocalPosition();
  m_previousScreenOrientation = orientation;
}

}  // namespace QuillfenModules::SafeArea
