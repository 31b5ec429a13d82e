#pragma once

#include <vector>

#include "engine/core/Matrix.h"
#include "engine/render/Atlas.h"
#include "engine/render/Batcher.h"
#include "engine/render/Mesh.h"

namespace Engine {

class FontMaterial;
class GlyphCache;
class Material;
class Rasteriser;
class Sprite;
class TextLayout;

/// What triangles are filled with.
struct Paint {
  const Sprite* sprite = nullptr;      ///< None fills with flat colour.
  const Material* material = nullptr;  ///< None is the plain look.
  Color color = Color::White();        ///< Multiplies the vertices' colours.
};

/// What a renderer draws into; later things cover earlier ones. `toWorld` takes the given positions to the space of the
/// view: the world under a camera, screen pixels in the overlay. Sprites and glyphs are picked at the resolution they
/// end up with on the screen.
class DrawList {
 public:
  DrawList(Batcher& batcher, Atlas& atlas, Rasteriser& rasteriser, GlyphCache& glyphs);

  void DrawMesh(const Mesh& mesh, const Matrix& toWorld, const Paint& paint);
  /// Stretches the whole sprite over the area.
  void DrawRect(const Rect& area, const Matrix& toWorld, const Paint& paint);
  /// A colour tag replaces `color` but keeps its alpha. Without a material the letters are bare.
  void DrawText(const TextLayout& text, const Matrix& toWorld, Color color, const FontMaterial* material = nullptr);

  /// Until the matching `PopClip`, cuts everything to this area and to the ones pushed before. Costs no draw call.
  void PushClip(const Rect& area, const Matrix& toWorld);
  void PopClip();

  /// How many screen pixels one unit of the view's space covers.
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  /// An empty mesh to build in and draw at once, for geometry that is not kept between frames.
  Mesh& ScratchMesh();

  /// Starts a camera's drawing, or the overlay's.
  void SetView(const Matrix& worldToScreen);

 private:
  struct MeshPass;
  struct TextPass;

  void DrawPass(const Mesh& mesh, const MeshPass& pass);
  AtlasPage& MapOntoImage(AtlasImage& image, int margin);
  void DrawGlyphs(const TextLayout& text, const TextPass& pass);

  Batcher& _batcher;
  Atlas& _atlas;
  Rasteriser& _rasteriser;
  GlyphCache& _glyphs;
  Matrix _worldToTarget;
  float _pixelsPerUnit = 1;
  Mesh _scratch;
  Mesh _rect;
  std::vector<BatchVertex> _vertices;
  AtlasImage _white;
};

}  // namespace Engine
