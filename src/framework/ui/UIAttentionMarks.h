#pragma once

#include "engine/scene/Component.h"

namespace Common::UI {

/// The marks with which a widget asks for attention or shows that it is new. Either may be missing.
class UIAttentionMarks final : public Engine::Component {
 public:
  void UpdateAttentionMarks(bool showAttention, bool showNew);

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<Engine::SceneObject> _attentionMark;
  Engine::Ref<Engine::SceneObject> _newMark;
};

}  // namespace Common::UI
