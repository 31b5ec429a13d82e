/*
 * Turns lines and trails into ribbon points and hands them to `Ribbon` to draw or measure. `Draw`
 * and `Bounds` both go through `Points`, where the subclass fills one shared buffer by
 * `AddPoints`, and `PointAt` gives each point its width and colour by its progress. A line's
 * points come from stored positions; a trail's come from marks that `OnLateFrame` lays and drops
 * as time passes.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Errors.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// The frames a second that a trail keeps room for.
constexpr float kMostMarksASecond = 120;

}  // namespace

void RibbonRenderer::Draw(DrawList& list) { Ribbon::Draw(list, Points(), {_sprite.get(), GetMaterial().get()}); }

Rect RibbonRenderer::Bounds() const {
  const auto points = Points();
  return points.empty() ? WorldBoundsOf({}) : Ribbon::Bounds(points);
}

void RibbonRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("sprite", _sprite);
  fields("startWidth", _startWidth);
  fields("endWidth", _endWidth);
  fields("startColor", _startColor);
  fields("endColor", _endColor);
}

Ribbon::Point RibbonRenderer::PointAt(Vector2 position, float progress) const {
  return {position, Math::Lerp(_startWidth, _endWidth, progress), Lerp(_startColor, _endColor, progress)};
}

std::span<const Ribbon::Point> RibbonRenderer::Points() const {
  // Clearing keeps the storage, so later calls reuse it. Nothing locks the buffer, so two threads
  // must not ask at once.
  static std::vector<Ribbon::Point> points;
  points.clear();
  AddPoints(points);
  return points;
}

void LineRenderer::Describe(Fields& fields) {
  RibbonRenderer::Describe(fields);
  fields("positions", _positions);
  fields("useWorldSpace", _useWorldSpace);
}

void LineRenderer::AddPoints(std::vector<Ribbon::Point>& points) const {
  const Matrix toWorld = _useWorldSpace ? Matrix() : GetTransform().LocalToWorld();
  // Progress goes by index, not by distance: three positions get 0, 0.5 and 1 however far apart
  // they lie.
  const auto last = static_cast<float>(PositionCount() - 1);
  for (int i = 0; i < PositionCount(); ++i) {
    points.push_back(PointAt(toWorld.TransformPoint(_positions[i]), Math::InverseLerp(0, last, static_cast<float>(i))));
  }
}

int LineRenderer::Checked(int index) const {
  if (index < 0 || index >= PositionCount()) throw ArgumentOutOfRangeError("The line has no position of that index.");
  return index;
}

void TrailRenderer::SetEmitting(bool isEmitting) {
  // What is left of the last run must not be joined to where the object is now.
  if (isEmitting && !_isEmitting) Clear();
  _isEmitting = isEmitting;
}

void TrailRenderer::Describe(Fields& fields) {
  RibbonRenderer::Describe(fields);
  fields("time", _time);
  fields("minVertexDistance", _minVertexDistance);
  fields("emitting", _isEmitting);
  // `AddPoints` divides by the time.
  fields.Check(_time > 0, "a trail's time must be above 0");
}

void TrailRenderer::OnEnable() {
  RibbonRenderer::OnEnable();
  Clear();
  // At 0.3 seconds this is 36 + 2 = 38 marks.
  _marks.reserve(Math::CeilToInt(_time * kMostMarksASecond) + 2);
}

void TrailRenderer::OnLateFrame() {
  const double now = Clock::PreciseTime();
  // One mark that has run out stays, for the tail to shrink from.
  auto firstLiving = std::ranges::find_if(_marks, [&](const Mark& mark) { return now - mark.time < _time; });
  // If every mark has run out, the iterator stays at the end and the erase empties the trail.
  if (firstLiving != _marks.begin() && firstLiving != _marks.end()) --firstLiving;
  _marks.erase(_marks.begin(), firstLiving);
  if (!_isEmitting) return;

  // So many marks a second at most, whatever the frame rate and the speed of time: as many as there is room for.
  const std::size_t count = _marks.size();
  // The newest mark is replaced until it is far and late enough. With steps of 0.04 and a minimum
  // of 0.1, it moves through 0.04 and 0.08, then stays at 0.12.
  if (count >= 2 && (Distance(_marks[count - 1].position, _marks[count - 2].position) < _minVertexDistance ||
                     _marks[count - 1].time - _marks[count - 2].time < 1 / kMostMarksASecond)) {
    _marks.pop_back();
  }
  _marks.push_back({GetTransform().Position(), now});
}

void TrailRenderer::AddPoints(std::vector<Ribbon::Point>& points) const {
  float newerAge = 0;
  for (auto mark = _marks.rbegin(); mark != _marks.rend(); ++mark) {
    const auto age = static_cast<float>(Clock::PreciseTime() - mark->time) / _time;
    Vector2 position = mark->position;
    // Cuts the last stretch where the age is exactly 1: between ages 0.8 and 1.2 the tail ends
    // halfway.
    if (age > 1 && !points.empty())
      position = Lerp(points.back().position, position, Math::InverseLerp(newerAge, age, 1));
    points.push_back(PointAt(position, age));
    newerAge = age;
  }
}

}  // namespace Engine
