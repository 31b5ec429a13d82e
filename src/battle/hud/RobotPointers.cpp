/*
 * Late in each frame, places arrows that point towards fighters outside the view. RobotPointers
 * keeps one pointer for the companion and a growing list for the enemies, made on first need and
 * afterwards switched off instead of destroyed. UpdatePointerPosition decides for both: it tests
 * the target in viewport coordinates, where the view runs from 0 to 1 on each axis, then moves the
 * pointer and has it turn its arrow. Nothing happens until Init has given a context.
 */
#include "battle/hud/RobotPointers.h"

#include "battle/camera/GameplayCamera.h"
#include "battle/character/Character.h"
#include "battle/character/CharactersPool.h"
#include "battle/flow/GameplayContext.h"
#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace Feature::Gameplay {

using namespace Engine;

namespace {

constexpr Vector2 kViewportCenter{0.5f, 0.5f};
/// A fighter whose middle is this far outside the viewport still shows a part of itself.
constexpr Vector2 kSightMargin{0.05f, 0.1f};

// With the margins, x = 1.04 still counts as in sight and x = 1.06 doesn't.
bool IsInSight(Vector2 viewport) {
  return viewport.x > -kSightMargin.x && viewport.x < 1 + kSightMargin.x && viewport.y > -kSightMargin.y &&
         viewport.y < 1 + kSightMargin.y;
}

}  // namespace

void RobotPointer::Describe(Fields& fields) {
  fields("_arrow", _arrow).Required();
  fields("_distanceText", _distanceText);
  fields("_extraRotation", _extraRotation);
  fields("OffsetPosition", OffsetPosition);
}

void RobotPointer::UpdateDirection(Vector2 direction, float distance) {
  _arrow->SetRotation(direction.Angle() + _extraRotation);
  // The distance is cut, not rounded: 12.9 reads as 12m. A pointer without a text shows only its
  // arrow.
  if (_distanceText) _distanceText->SetText(Format("{0}m", Math::TruncateToInt(distance)));
}

void RobotPointers::Describe(Fields& fields) {
  fields("_enemyPointerPrefab", _enemyPointerPrefab).Required();
  fields("_companionPointerPrefab", _companionPointerPrefab).Required();
}

void RobotPointers::Init(GameplayContext& context) { _context = context; }

void RobotPointers::OnLateFrame() {
  if (!_context) return;
  PointAtCompanion();
  PointAtEnemies();
}

void RobotPointers::PointAtCompanion() {
  const Ref<Character> companion = _context->GetCharactersPool()->AICompanion();
  if (companion && !companion->IsDead()) {
    if (!_companionPointer) _companionPointer = Instantiate(_companionPointerPrefab, *this);
    UpdatePointerPosition(*_companionPointer, companion->Position());
  } else if (_companionPointer) {
    _companionPointer->GetSceneObject().SetActive(false);
  }
}

void RobotPointers::PointAtEnemies() {
  // Counts the pointers in use, not the fighters. A fighter in sight leaves its slot to the next
  // one, so three enemies with one in sight use two pointers, and the loop at the end turns off
  // the others.
  std::size_t shown = 0;
  for (const Character& fighter : _context->GetCharactersPool()->AliveOpponents(Configs::TeamId::Player)) {
    if (shown == _enemyPointers.size()) _enemyPointers.push_back(Instantiate(_enemyPointerPrefab, *this));
    if (UpdatePointerPosition(*_enemyPointers[shown], fighter.Position())) ++shown;
  }
  for (std::size_t i = shown; i < _enemyPointers.size(); ++i) _enemyPointers[i]->GetSceneObject().SetActive(false);
}

bool RobotPointers::UpdatePointerPosition(RobotPointer& pointer, Vector2 target, float maxDistance) const {
  const Camera& camera = *_context->MainCamera()->GetCamera();
  const Vector2 viewport = camera.WorldToViewportPoint(target);
  const Vector2 away = target - camera.GetTransform().Position();
  // A maxDistance of zero or less, such as kAnyDistance, means no limit.
  const bool isShown = !IsInSight(viewport) && (maxDistance <= 0 || away.Length() <= maxDistance);
  pointer.GetSceneObject().SetActive(isShown);
  if (!isShown) return false;

  // Clamping brings the target to the border of the view, and the offset then pulls it towards the
  // middle. A target at (1.5, 0.5) gives the edge (1, 0.5), and an offset of 0.9 on both axes puts
  // the pointer at (0.95, 0.5).
  const Vector2 edge{Math::Clamp01(viewport.x), Math::Clamp01(viewport.y)};
  pointer.GetTransform().SetPosition(
      camera.ViewportToWorldPoint(kViewportCenter + (edge - kViewportCenter) * pointer.OffsetPosition));
  pointer.UpdateDirection(away.Normalized(), away.Length());
  return true;
}

}  // namespace Feature::Gameplay
