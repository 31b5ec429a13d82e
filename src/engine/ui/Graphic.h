#pragma once

#include <memory>
#include <optional>

#include "engine/render/Mesh.h"
#include "engine/ui/UIElement.h"

namespace Engine {

class Material;
class Sprite;

/// Something visible in a canvas. It keeps its mesh until its rectangle changes or its vertices are marked dirty.
class Graphic : public UIElement {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color);
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
  /// Shown in place of the colour's red, green and blue, which stay what they are.
  void SetColorOverride(std::optional<Color> color);

  bool IsRaycastTarget() const override { return _raycastTarget; }
  void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }

  virtual void SetVerticesDirty() { _isDirty = true; }
  /// Up to date, and after the mesh effects of the same object.
  const Mesh& GetMesh();

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { SetVerticesDirty(); }

 protected:
  Color ShownColor() const { return _colorOverride ? _colorOverride->WithAlpha(_color.a) : _color; }
  /// The mesh comes empty.
  virtual void FillMesh(Mesh&, const Rect& /*area*/) {}

 private:
  Color _color;
  std::optional<Color> _colorOverride;
  bool _raycastTarget = true;
  bool _isDirty = true;
  Rect _builtArea;
  Mesh _mesh;
};

/// Edits the mesh of the image on its object each time that is rebuilt.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh) = 0;

  void OnFieldsChanged() override { RebuildGraphic(); }

 protected:
  void OnEnable() override { RebuildGraphic(); }
  void OnDisable() override { RebuildGraphic(); }

 private:
  void RebuildGraphic() const;
};

}  // namespace Engine
