/*
 * Draws a laid-out text and rebuilds the layout only when it is next needed. Changes merely mark
 * it stale, so several in a row cost one build.
 */
#include "engine/render/TextRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace Engine {

void TextRenderer::SetText(std::string_view text) {
  if (_text == text) return;
  _text = text;
  _isLayoutStale = true;
}

void TextRenderer::Draw(DrawList& list) {
  list.DrawText(Layout(), GetTransform().LocalToWorld(), _color, _fontMaterial.get());
}

void TextRenderer::Describe(Fields& fields) {
  // Text is drawn with its font's material, so it skips the renderer's own.
  Sorted::Describe(fields);  // NOLINT(bugprone-parent-virtual-call)
  fields("text", _text);
  fields("color", _color);
  fields("fontMaterial", _fontMaterial);
  fields("boxSize", _boxSize);
  _style.Describe(fields);
}

const TextLayout& TextRenderer::Layout() const {
  // The box is centred on the local origin; `Draw` hands over the transform apart, so moving the
  // object needs no rebuild.
  if (std::exchange(_isLayoutStale, false)) _layout.Build(_text, _style, Rect::FromCenter({}, _boxSize));
  return _layout;
}

}  // namespace Engine
