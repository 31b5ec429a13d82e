#pragma once

#include "engine/ui/Graphic.h"

namespace QuillfenModules::UIGoodies {

/// Colours the mesh of the graphic on its object from the four corners of the mesh's bounding box.
class UIGradient final : public Engine::MeshEffect {
 public:
  enum class BlendMode { None, Multiply, Additive };
  using Color32 = Engine::Color32;

  /// From a channel of 0 to 255 to a share of 0 to 1.
  static constexpr float DIVISOR = 1.0f / 255;

  static Color32 ApplyNoBlend(Color32 vertex, Color32 gradient);
  static Color32 ApplyMultiply(Color32 vertex, Color32 gradient);
  static Color32 ApplyAdditive(Color32 vertex, Color32 gradient);

  Color32 TopLeftColor() const { return m_topLeftColor; }
  void SetTopLeftColor(Color32 color) { SetColor(m_topLeftColor, color); }
  Color32 TopRightColor() const { return m_topRightColor; }
  void SetTopRightColor(Color32 color) { SetColor(m_topRightColor, color); }
  Color32 BottomLeftColor() const { return m_bottomLeftColor; }
  void SetBottomLeftColor(Color32 color) { SetColor(m_bottomLeftColor, color); }
  Color32 BottomRightColor() const { return m_bottomRightColor; }
  void SetBottomRightColor(Color32 color) { SetColor(m_bottomRightColor, color); }

  /// Null while the object has none.
  Engine::Graphic* TryGetGraphic();

  void ModifyMesh(Engine::Mesh& mesh) override;
  void Describe(Engine::Fields& fields) override;

 private:
  void SetColor(Color32& field, Color32 value);
  Color32 Blend(Color32 vertex, Color32 gradient) const;

  Color32 m_topLeftColor;
  Color32 m_topRightColor;
  Color32 m_bottomLeftColor;
  Color32 m_bottomRightColor;
  BlendMode m_blendMode = BlendMode::None;
  Engine::Ref<Engine::Graphic> m_graphicCache;
};

}  // namespace QuillfenModules::UIGoodies
