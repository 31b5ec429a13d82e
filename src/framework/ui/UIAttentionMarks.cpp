/*
 * Switches two optional marker objects on or off independently of each other, and binds both
 * references to named fields.
 */
#include "framework/ui/UIAttentionMarks.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Common::UI {

void UIAttentionMarks::UpdateAttentionMarks(bool showAttention, bool showNew) {
  if (_attentionMark) _attentionMark->SetActive(showAttention);
  if (_newMark) _newMark->SetActive(showNew);
}

void UIAttentionMarks::Describe(Engine::Fields& fields) {
  fields("_attentionMark", _attentionMark);
  fields("_newMark", _newMark);
}

}  // namespace Common::UI
