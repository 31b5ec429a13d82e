/*
 * Caches a graphic's mesh and rebuilds it on demand. Setters and effects only mark it dirty, so
 * many changes between two reads cost one rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Graphic::SetColor(Color color) {
  if (std::exchange(_color, color) != color) SetVerticesDirty();
}

void Graphic::SetColorOverride(std::optional<Color> color) {
  if (std::exchange(_colorOverride, color) != color) SetVerticesDirty();
}

const Mesh& Graphic::GetMesh() {
  const Rect area = GetRectTransform().GetRect();
  // The area is compared here because a resize does not mark the mesh dirty.
  if (!_isDirty && area == _builtArea) return _mesh;
  _isDirty = false;
  _builtArea = area;
  _mesh.Clear();
  if (!area.IsEmpty()) FillMesh(_mesh, area);
  // Effects run in component order, each on the result of the one before, and also when an empty
  // area has left the mesh empty.
  for (const auto& component : GetSceneObject().Components()) {
    auto* effect = dynamic_cast<MeshEffect*>(component.get());
    if (effect && effect->IsActiveAndEnabled()) effect->ModifyMesh(_mesh);
  }
  return _mesh;
}

void Graphic::Describe(Fields& fields) {
  UIElement::Describe(fields);
  fields("color", _color);
  fields("raycastTarget", _raycastTarget);
}

void MeshEffect::RebuildGraphic() const {
  if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace Engine
