#pragma once

#include <memory>
#include <span>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Sprite;

/// Draws a mesh that the game builds; without one, a quad of `quadSize` around the object.
///
/// With a beam material it draws a rippling ray down the middle of that shape, from its top. The ray's properties:
///   "_Fill"      how far it has come, from 0 to 1
///   "_Dissolve"  how far it has thinned away, from 0 to 1
///   "_QuadSize"  its width and length in the world
///   "_LineUV"    where along the shape its points lie, from 0 to 1; it runs from the first to the last
///   "_Points"    how many of those count
class MeshRenderer final : public Renderer {
 public:
  /// The game may keep the mesh and change it at any time.
  const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  const PropertyBlock& GetPropertyBlock() const { return _properties; }
  void SetPropertyBlock(const PropertyBlock& block) { _properties = block; }

  void Draw(DrawList& list) override;
  Rect Bounds() const override { return WorldBoundsOf(Area()); }
  void Describe(Fields& fields) override;

 private:
  Rect Area() const;
  void DrawBeam(DrawList& list) const;
  /// One number of a property: the renderer's own, or else the material's.
  float Property(const std::string& name, std::size_t index, float otherwise) const;

  std::shared_ptr<Mesh> _mesh;
  std::shared_ptr<Sprite> _sprite;
  Vector2 _quadSize{1, 1};
  Color _color;
  PropertyBlock _properties;
};

}  // namespace Engine
