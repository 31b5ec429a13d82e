#include "framework/ui/RectTransformScaler.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"

namespace QuillfenModules::UIGoodies {

using Engine::Vector2;

void RectTransformScaler::SetScale(float scale) {
  if (std::exchange(m_scale, scale) != scale) ApplyChanges();
}

void RectTransformScaler::ApplyChanges() {
  Engine::RectTransform& rect = Engine::RectTransform::Of(*this);
  rect.SetLocalScale(Vector2::One() * m_scale);
  if (m_scale == 0) return;  // No anchors make up for that, and infinite ones would spoil every rectangle below.
  const float half = 0.5f / m_scale;
  rect.SetAnchorMin(Vector2::One() * (0.5f - half));
  rect.SetAnchorMax(Vector2::One() * (0.5f + half));
  rect.SetSizeDelta({});
}

void RectTransformScaler::Describe(Engine::Fields& fields) { fields("m_scale", m_scale); }

}  // namespace QuillfenModules::UIGoodies
