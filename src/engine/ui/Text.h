#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class FontMaterial;

/// A label. Fingers pass through it unless it is made a raycast target.
class Text final : public Graphic {
 public:
  Text() { SetRaycastTarget(false); }

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);
  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style) { _style = style; }
  const std::shared_ptr<FontMaterial>& GetFontMaterial() const { return _fontMaterial; }
  void SetFontMaterial(std::shared_ptr<FontMaterial> material) { _fontMaterial = std::move(material); }

  /// The room that the text takes at its full size; one that wraps does so at the rectangle's width.
  Vector2 PreferredSize() const;
  /// Up to date, in the object's own space.
  const TextLayout& GetLayout() const;

  void Draw(DrawList& list, const CanvasState& state) override;
  void Describe(Fields& fields) override;

 private:
  /// What a layout was built from.
  struct Source {
    std::string text;
    TextStyle style;
    Rect area;
  };

  std::string _text;
  TextStyle _style;
  std::shared_ptr<FontMaterial> _fontMaterial;
  mutable std::optional<Source> _source;
  mutable TextLayout _layout;
};

}  // namespace Engine
