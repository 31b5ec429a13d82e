/*
 * Keeps a text, its style and its box, and caches the layout made from them. `Bounds` and `Draw`
 * both go through `Layout`, so either may trigger the build.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace Engine {

class FontMaterial;

/// Shows text in the world, in a box around the object's position. Sizes are in world units.
class TextRenderer final : public Renderer {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);
  Color GetColor() const { return _color; }
  // Leaves the layout alone, as this colour is passed on at each draw.
  void SetColor(Color color) { _color = color; }
  void SetFontMaterial(std::shared_ptr<FontMaterial> material) { _fontMaterial = std::move(material); }

  void Draw(DrawList& list) override;
  Rect Bounds() const override { return WorldBoundsOf(Layout().Bounds()); }
  void Describe(Fields& fields) override;
  // Nothing tells which field was written, so any write costs a rebuild.
  void OnFieldsChanged() override { _isLayoutStale = true; }

 private:
  const TextLayout& Layout() const;

  std::string _text;
  TextStyle _style{.size = 0.6f, .minSize = 0.2f};
  Vector2 _boxSize;
  Color _color;
  std::shared_ptr<FontMaterial> _fontMaterial;
  mutable TextLayout _layout;
  mutable bool _isLayoutStale = true;
};

}  // namespace Engine
