/*
 * Shows a hit's damage as a text that rises and fades. Each number is an item borrowed from a
 * pool, and it goes back when its rise completes.
 */
#include "battle/hud/DamageNumbers.h"

#include "battle/arena/SceneObjectPool.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/assets/TemplateHolding.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {

constexpr Vector2 kRise{0, 0.75f};

}  // namespace

void DamageNumbers::Describe(Fields& fields) {
  fields("_pool", _pool).OrFromSameObject().Required();
  Utility::SceneObjectPool::RequireItems<TemplateHolding<Text>>(fields, "_pool", _pool);
  fields("_duration", _duration);
  fields.Check(_duration >= 0, "_duration must not be negative: it is the seconds that a number rises for");
}

void DamageNumbers::ShowDamageNumber(float value, Vector2 position) {
  const int rounded = Math::RoundToInt(value);
  // Tested after rounding, so 0.2 and negative values show nothing, while 2.6 shows 3.
  if (rounded > 0) ShowDamageNumber(ToString(rounded), position);
}

void DamageNumbers::ShowDamageNumber(std::string_view text, Vector2 position) {
  const Ref<SceneObject> number = _pool->GetItem();
  Transform& transform = number->GetTransform();
  transform.SetPosition(position);
  const Ref<Text> label = number->GetComponentInChildren<Text>();
  if (!label) {
    // Handed back at once, since no tween will run to return it.
    _pool->ReturnItem(*number);
    return;
  }

  // The fade of an earlier use leaves a pooled label at alpha 0.
  label->SetAlpha(1);
  label->SetText(text);
  Tweens::Fade(*label, 0, _duration).SetEase(Ease::InQuad);
  // Captures the pool and the item rather than this component, so the return does not go through
  // it.
  Tweens::MoveLocal(transform, transform.LocalPosition() + kRise, _duration).OnComplete([pool = _pool, number] {
    pool->ReturnItem(*number);
  });
}

}  // namespace Feature::Gameplay
