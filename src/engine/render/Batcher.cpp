/*
 * Collects a frame's triangles into shared vertex and index arrays, starting a new batch when the
 * atlas page changes. Begin empties it all, and the clips pushed at the time of an Add apply to it
 * together, so nested clips intersect. Add judges a mesh by its bounding box first: it is dropped
 * when outside, copied whole when inside every clip, and otherwise cut triangle by triangle. A
 * batch stores only where it starts; its end is the start of the next one or the end of the array.
 */
#include "engine/render/Batcher.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr std::size_t kEdgesOfAClip = 4;

BatchVertex Between(const BatchVertex& a, const BatchVertex& b, float t) {
  const auto mix = [t](std::uint8_t from, std::uint8_t to) {
    // The difference is taken as an int, so a falling channel does not wrap: from 200 to 100 at
    // 0.25 gives 175.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
  };
  return {a.position + (b.position - a.position) * t,
          {std::lerp(a.uv.x, b.uv.x, t), std::lerp(a.uv.y, b.uv.y, t)},
          {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)}};
}

// The vertices must not be empty, which both callers check first.
std::pair<Vector2, Vector2> BoxAround(std::span<const BatchVertex> vertices) {
  Vector2 min = vertices.front().position;
  Vector2 max = min;
  for (const BatchVertex& vertex : vertices) {
    min = Min(min, vertex.position);
    max = Max(max, vertex.position);
  }
  return {min, max};
}

}  // namespace

void Batcher::Begin(Vector2 targetSize) {
  _targetSize = targetSize;
  _batches.clear();
  _vertices.clear();
  _indices.clear();
  _edges.clear();
}

void Batcher::Add(const AtlasPage& page, std::span<const BatchVertex> vertices, std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  const auto [min, max] = BoxAround(vertices);
  if (!CanShow(min, max)) return;
  if (IsUnclipped(min, max)) {
    const int first = Append(page, vertices);
    for (const int index : indices) _indices.push_back(first + index);
    return;
  }
  // Indices left over after the last full three are ignored.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    AddClipped(page, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
  }
}

bool Batcher::CanShow(Vector2 min, Vector2 max) const {
  const bool isOnTarget = max.x > 0 && max.y > 0 && min.x < _targetSize.x && min.y < _targetSize.y;
  return isOnTarget && std::ranges::all_of(_edges, [&](const Edge& edge) {
           // Tests the corner of the box that lies deepest inside the edge. If even that one is
           // not inside, nothing of the box is; the reverse does not hold, so a box that passes
           // may still be cut to nothing.
           return edge.Depth({edge.normal.x > 0 ? max.x : min.x, edge.normal.y > 0 ? max.y : min.y}) > 0;
         });
}

bool Batcher::CanShow(std::span<const BatchVertex> vertices) const {
  if (vertices.empty()) return false;
  const auto [min, max] = BoxAround(vertices);
  return CanShow(min, max);
}

void Batcher::PushClip(const std::array<Vector2, 4>& corners) {
  const Vector2 center = (corners[0] + corners[2]) * 0.5f;
  for (std::size_t i = 0; i < kEdgesOfAClip; ++i) {
    const Vector2 side = corners[(i + 1) % kEdgesOfAClip] - corners[i];
    Edge edge{{-side.y, side.x}};
    // The offset is still 0 here, so Depth returns the bare dot product, which puts the corner at
    // depth 0. Depths grow with the length of the side and are not pixels, so only their signs and
    // ratios mean anything.
    edge.offset = edge.Depth(corners[i]);
    // Turns the edge to face the centre, so the corners may run either way around.
    if (edge.Depth(center) < 0) edge = {edge.normal * -1.0f, -edge.offset};
    _edges.push_back(edge);
  }
}

// Takes off the latest clip, and does nothing when there is none.
void Batcher::PopClip() { _edges.resize(_edges.size() - std::min(_edges.size(), kEdgesOfAClip)); }

std::span<const BatchVertex> Batcher::VerticesOf(std::size_t batch) const {
  const std::size_t end = batch + 1 < _batches.size() ? _batches[batch + 1].firstVertex : _vertices.size();
  return std::span(_vertices).first(end).subspan(_batches[batch].firstVertex);
}

std::span<const int> Batcher::IndicesOf(std::size_t batch) const {
  const std::size_t end = batch + 1 < _batches.size() ? _batches[batch + 1].firstIndex : _indices.size();
  return std::span(_indices).first(end).subspan(_batches[batch].firstIndex);
}

bool Batcher::IsUnclipped(Vector2 min, Vector2 max) const {
  return std::ranges::all_of(_edges, [&](const Edge& edge) {
    // The opposite corner to the one in CanShow: if the shallowest is inside, the whole box is.
    return edge.Depth({edge.normal.x > 0 ? min.x : max.x, edge.normal.y > 0 ? min.y : max.y}) >= 0;
  });
}

int Batcher::Append(const AtlasPage& page, std::span<const BatchVertex> vertices) {
  // Only the last batch is extended, to keep the drawing order: pages A, B, A make three batches.
  if (_batches.empty() || _batches.back().page != &page) _batches.push_back({&page, _vertices.size(), _indices.size()});
  // Counted from the batch's start, so this has to follow the push above.
  const auto first = static_cast<int>(_vertices.size() - _batches.back().firstVertex);
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  return first;
}

void Batcher::AddClipped(const AtlasPage& page, const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
  _polygon.assign({a, b, c});
  // Each edge cuts what the one before left. The result may gain corners or end up empty.
  for (const Edge& edge : _edges) CutPolygon(edge);
  const auto corners = static_cast<int>(_polygon.size());
  if (corners < 3) return;
  const int first = Append(page, _polygon);
  // A cut triangle stays convex, so a fan fills it: five corners give 0 1 2, 0 2 3 and 0 3 4.
  for (int i = 2; i < corners; ++i) _indices.insert(_indices.end(), {first, first + i - 1, first + i});
}

// Walks around the polygon, keeping corners at depth 0 or more and adding a point wherever a side
// crosses the edge. From depth 6 to depth -2 that point lies at 6 / 8 = 0.75 of the way. The
// result needs its own list, since the corners are read while it is written; the swap then lets
// both reuse their memory.
void Batcher::CutPolygon(const Edge& edge) {
  _cutPolygon.clear();
  for (std::size_t i = 0; i < _polygon.size(); ++i) {
    const BatchVertex& from = _polygon[i];
    const BatchVertex& to = _polygon[(i + 1) % _polygon.size()];
    const float fromDepth = edge.Depth(from.position);
    const float toDepth = edge.Depth(to.position);
    if (fromDepth >= 0) _cutPolygon.push_back(from);
    // Always from the inside out, so that two triangles cut their common side at the very same point.
    if (fromDepth >= 0 && toDepth < 0) _cutPolygon.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    if (fromDepth < 0 && toDepth >= 0) _cutPolygon.push_back(Between(to, from, toDepth / (toDepth - fromDepth)));
  }
  _polygon.swap(_cutPolygon);
}

}  // namespace Engine
