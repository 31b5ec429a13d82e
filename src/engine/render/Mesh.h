#pragma once

#include <string>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Engine {

struct Vertex {
  Vector2 position;
  Vector2 uv;  ///< Across the sprite: (0, 0) is its bottom left corner, (1, 1) its top right.
  Color32 color;
};

/// Triangles in an object's own space, wound either way. Clearing keeps the storage, so a mesh that is rebuilt every
/// frame stops allocating.
struct Mesh {
  std::string name;
  std::vector<Vertex> vertices;
  std::vector<int> triangles;  ///< Three indices into the vertices each.

  void Clear();
  /// Returns the new vertex's index.
  int AddVertex(Vector2 position, Vector2 uv = {}, Color32 color = {});
  void AddTriangle(int a, int b, int c);
  /// Joins four vertices, given in their order around the quad.
  void AddQuad(int a, int b, int c, int d);
  /// Adds the corners bottom left, top left, top right, bottom right, and joins them.
  void AddRect(const Rect& area, const Rect& uv = {0, 0, 1, 1}, Color32 color = {});
};

}  // namespace Engine
