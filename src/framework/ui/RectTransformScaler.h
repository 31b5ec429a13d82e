#pragma once

#include "engine/scene/Component.h"

namespace QuillfenModules::UIGoodies {

/// Scales its rectangle while keeping it exactly over its parent, so that its content has more room or less.
class RectTransformScaler final : public Engine::Component {
 public:
  float Scale() const { return m_scale; }
  void SetScale(float scale);
  void ApplyChanges();

  void Describe(Engine::Fields& fields) override;
  void OnFieldsChanged() override { ApplyChanges(); }

 private:
  void OnCreate() override { ApplyChanges(); }

  float m_scale = 1;
};

}  // namespace QuillfenModules::UIGoodies
