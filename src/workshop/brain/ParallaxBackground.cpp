/*
 * Scrolls a tiled background along with a scroll view, at a set share of its speed. Each frame the
 * mover takes the distance the content has moved, scales it and hands it to the background, which
 * wraps its position by whole tiles. Nothing moves before Init.
 */
#include "workshop/brain/ParallaxBackground.h"

#include <cmath>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace Feature::RobotBrain {
namespace {

constexpr float kSmallestMove = 0.001f;

}  // namespace

void ParallaxBackground::MoveX(float value) {
  const float tileWidth = _image->GetSprite()->Size().x / _image->PixelsPerUnitMultiplier();
  // Without a positive width the loops below would never end.
  if (tileWidth <= 0) return;
  // With tiles 100 wide, 30 becomes -70 and -230 becomes -130. Whole tiles are added or taken, so
  // the picture does not jump.
  float x = _backgroundTransform->AnchoredPosition().x + value;
  while (x > kSmallestMove) x -= tileWidth;
  while (x < -2 * tileWidth) x += tileWidth;
  SetX(x);
}

void ParallaxBackground::SetX(float x) {
  _backgroundTransform->SetAnchoredPosition({x, _backgroundTransform->AnchoredPosition().y});
}

void ParallaxBackground::Describe(Engine::Fields& fields) {
  fields("_backgroundTransform", _backgroundTransform).OrFromSameObject().Required();
  fields("_image", _image).OrFromSameObject().Required();
}

void ParallaxBackgroundMover::Init(Engine::Ref<ParallaxBackground> parallaxBackground) {
  _parallaxBackground = parallaxBackground;
  // Starting from the present position keeps the first frame from counting the whole offset as
  // movement.
  _currentX = ContentX();
}

void ParallaxBackgroundMover::OnFrame() {
  if (!_parallaxBackground) return;
  const float x = ContentX();
  // From 10 to 14 with a multiplier of 0.5 gives 2; the exchange stores 14 for the next frame.
  const float delta = (x - std::exchange(_currentX, x)) * _multiplier;
  if (std::abs(delta) >= kSmallestMove) _parallaxBackground->MoveX(delta);
}

float ParallaxBackgroundMover::ContentX() const { return _scrollView->Content()->AnchoredPosition().x; }

void ParallaxBackgroundMover::Describe(Engine::Fields& fields) {
  fields("_scrollView", _scrollView).OrFromSameObject().Required();
  fields("_multiplier", _multiplier);
}

}  // namespace Feature::RobotBrain
