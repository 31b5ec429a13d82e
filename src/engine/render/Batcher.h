#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Bitmap.h"

namespace Engine {

struct AtlasPage;

struct BatchVertex {
  Vector2 position;  ///< In pixels from the target's top left corner.
  Vector2 uv;        ///< Across the atlas page.
  Pixel color;
};

/// Gathers a frame's triangles, in order, into runs that share an atlas page. Each run is one draw call.
class Batcher {
 public:
  struct Batch {
    const AtlasPage* page = nullptr;
    std::size_t firstVertex = 0;
    std::size_t firstIndex = 0;
  };

  /// Starts an empty frame for a target of this size.
  void Begin(Vector2 targetSize);
  /// Leaves out what lies off the target and cuts the rest to the clips.
  void Add(const AtlasPage& page, std::span<const BatchVertex> vertices, std::span<const int> indices);
  /// Whether anything within this box could show.
  bool CanShow(Vector2 min, Vector2 max) const;
  bool CanShow(std::span<const BatchVertex> vertices) const;

  /// The corners of a convex area, in their order around it.
  void PushClip(const std::array<Vector2, 4>& corners);
  void PopClip();
  void ClearClips() { _edges.clear(); }

  std::size_t BatchCount() const { return _batches.size(); }
  const AtlasPage& PageOf(std::size_t batch) const { return *_batches[batch].page; }
  std::span<const BatchVertex> VerticesOf(std::size_t batch) const;
  /// Counted from the batch's first vertex.
  std::span<const int> IndicesOf(std::size_t batch) const;
  std::size_t TriangleCount() const { return _indices.size() / 3; }

 private:
  /// One side of a clip. Points of a depth below zero are cut off.
  struct Edge {
    Vector2 normal;
    float offset = 0;

    float Depth(Vector2 point) const { return normal.x * point.x + normal.y * point.y - offset; }
  };

  bool IsUnclipped(Vector2 min, Vector2 max) const;
  int Append(const AtlasPage& page, std::span<const BatchVertex> vertices);
  void AddClipped(const AtlasPage& page, const BatchVertex& a, const BatchVertex& b, const BatchVertex& c);
  void CutPolygon(const Edge& edge);

  Vector2 _targetSize;
  std::vector<Batch> _batches;
  std::vector<BatchVertex> _vertices;
  std::vector<int> _indices;
  std::vector<Edge> _edges;
  std::vector<BatchVertex> _polygon;
  std::vector<BatchVertex> _cutPolygon;
};

}  // namespace Engine
