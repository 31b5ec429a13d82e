/*
 * Lays a string out on demand and draws it. Setters only store, and the next GetLayout compares
 * text, style and rectangle with those of the last build. A change of colour or material therefore
 * costs no new layout.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace Engine {

void Text::SetText(std::string_view text) { _text = text; }

Vector2 Text::PreferredSize() const {
  // A shrunk layout would report its reduced size, so such text is measured apart from the cached
  // one.
  if (!_style.shrinkToFit) return GetLayout().Bounds().Size();
  return TextLayout::Measure(_text, _style, GetRectTransform().Size().x);
}

const TextLayout& Text::GetLayout() const {
  const Rect area = GetRectTransform().GetRect();
  if (!_source || _source->area != area || _source->style != _style || _source->text != _text) {
    _source = Source{_text, _style, area};
    _layout.Build(_text, _style, area);
  }
  return _layout;
}

void Text::Draw(DrawList& list, const CanvasState& state) {
  if (_text.empty()) return;
  list.DrawText(GetLayout(), state.warp * GetTransform().LocalToWorld(), ShownColor() * state.tint,
                _fontMaterial.get());
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", _text);
  fields("fontMaterial", _fontMaterial);
  _style.Describe(fields);
}

}  // namespace Engine
