/*
 * Builds a mesh by appending to its vertex and index lists; `AddRect` makes four new vertices and
 * joins them through `AddQuad`.
 */
#include "engine/render/Mesh.h"

namespace Engine {

void Mesh::Clear() {
  vertices.clear();
  triangles.clear();
}

int Mesh::AddVertex(Vector2 position, Vector2 uv, Color32 color) {
  vertices.push_back({position, uv, color});
  return static_cast<int>(vertices.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }

// Cuts the quad along the diagonal from a to c: corners 0, 1, 2, 3 become the triangles 0, 1, 2
// and 2, 3, 0.
void Mesh::AddQuad(int a, int b, int c, int d) { triangles.insert(triangles.end(), {a, b, c, c, d, a}); }

void Mesh::AddRect(const Rect& area, const Rect& uv, Color32 color) {
  const int first = AddVertex(area.Min(), uv.Min(), color);
  AddVertex({area.x, area.Max().y}, {uv.x, uv.Max().y}, color);
  AddVertex(area.Max(), uv.Max(), color);
  AddVertex({area.Max().x, area.y}, {uv.Max().x, uv.y}, color);
  AddQuad(first, first + 1, first + 2, first + 3);
}

}  // namespace Engine
