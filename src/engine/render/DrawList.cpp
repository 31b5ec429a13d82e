/*
 * Turns meshes, rectangles and text into triangles for the batcher, in target pixels whose y runs
 * downwards. `SetView` fixes the matrix that later draws and clips combine with their own. A pass
 * fills the shared `_vertices`, finds a sprite's or glyph's picture at the resolution it will
 * have, moves the texture coordinates onto its atlas page and hands the lot to the batcher before
 * the next pass overwrites the list. During a rehearsal meshes only have the rasteriser prepare
 * pictures, and text is skipped.
 */
#include "engine/render/DrawList.h"

#include <array>
#include <utility>

#include "engine/render/GlyphCache.h"
#include "engine/render/Material.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

namespace Engine {
namespace {

constexpr int kLargestGlyph = 320;
constexpr std::array kQuadIndices{0, 1, 2, 2, 3, 0};
/// A sprite that is stretched further than this is not worth the pixels of its long side.
constexpr float kMostStretch = 2;

/// How steps across the sprite's own pixels move on the target, going by the mesh's first triangle that shows any.
Matrix SpriteToTarget(const Mesh& mesh, const Sprite& sprite, const Matrix& toTarget) {
  for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    const Vertex& a = mesh.vertices[mesh.triangles[i]];
    const Vertex& b = mesh.vertices[mesh.triangles[i + 1]];
    const Vertex& c = mesh.vertices[mesh.triangles[i + 2]];
    // Two edges of the triangle, once in sprite pixels and once in mesh units. Undoing the first
    // and applying the second takes any step on the sprite to the mesh. A triangle with no area in
    // either has no such mapping, so the next one is tried.
    const Matrix inSprite{(b.uv - a.uv) * sprite.Size(), (c.uv - a.uv) * sprite.Size()};
    const Matrix inMesh{b.position - a.position, c.position - a.position};
    if (std::abs(inSprite.Determinant()) > kShortestVector && inMesh.Determinant() != 0) {
      return toTarget * inMesh * inSprite.Inverse();
    }
  }
  return {};
}

float ResolutionFor(const Matrix& spriteToTarget, const Sprite& sprite) {
  const auto [least, most] = std::minmax({spriteToTarget.xAxis.Length(), spriteToTarget.yAxis.Length()});
  // With axes 1 and 3 long, a sprite without a border gets min(3, 1 * 2) = 2, and one with a
  // border gets 1.
  return sprite.Border().IsEmpty() ? std::min(most, least * kMostStretch) : least;
}

/// -1 or 1 on the sprite's edges, otherwise 0.
float Outward(float uv) { return uv < kShortestVector ? -1.0f : (uv > 1 - kShortestVector ? 1.0f : 0.0f); }

Pixel Shade(Color color, bool isAdditive) {
  Pixel pixel = Pixel::From(Color32::From(color));
  // Alpha is cleared only after `From` has multiplied it into the colour; earlier, the light would
  // turn black. White at alpha 128 ends as 128, 128, 128, 0.
  if (isAdditive) pixel.a = 0;
  return pixel;
}

}  // namespace

// What one pass over a mesh needs. An empty `silhouette` asks for the sprite's own picture; a
// value, even 0, asks for its shape.
struct DrawList::MeshPass {
  Matrix toTarget;
  const Sprite* sprite = nullptr;
  SilhouetteGrowth silhouette;
  Color color;
  bool isAdditive = false;
};

struct DrawList::TextPass {
  Matrix toTarget;
  int pixelSize = 0;
  float unitsPerPixel = 0;  ///< Of the glyphs' pictures.
  bool snapsToPixels = false;
  Color color;
  const Color* tagTint = nullptr;  ///< Multiplies the colours of tags; without one they are ignored.
  float outline = 0;               ///< In ems.
  Vector2 offset;
};

DrawList::DrawList(Batcher& batcher, Atlas& atlas, Rasteriser& rasteriser, GlyphCache& glyphs)
    : _batcher(batcher), _atlas(atlas), _rasteriser(rasteriser), _glyphs(glyphs) {
  _white = AtlasImage(std::make_shared<const Bitmap>(1, 1, Pixel{255, 255, 255, 255}));
}

void DrawList::DrawMesh(const Mesh& mesh, const Matrix& toWorld, const Paint& paint) {
  MeshPass pass{_worldToTarget * toWorld, paint.sprite, std::nullopt, paint.color};
  // A rehearsal lets fully transparent paint through, so that a sprite which is faded out for now
  // still gets its pictures prepared.
  if ((paint.color.a <= 0 && !_rehearsal) || mesh.triangles.empty() || pass.toTarget.Determinant() == 0) return;
  if (const Material* material = paint.material) {
    if (material->look == MaterialLook::Silhouette && paint.sprite) {
      // Has to run before the pass takes on the silhouette and the material's colour: the picture
      // keeps the paint's own colour and lies beneath the shape.
      if (material->keepsPicture) DrawPass(mesh, pass);
      pass.silhouette = material->grow;
    }
    pass.color = pass.color * material->color;
    pass.isAdditive = material->look == MaterialLook::Additive;
  }
  DrawPass(mesh, pass);
}

void DrawList::DrawRect(const Rect& area, const Matrix& toWorld, const Paint& paint) {
  _rect.Clear();
  _rect.AddRect(area);
  DrawMesh(_rect, toWorld, paint);
}

void DrawList::DrawText(const TextLayout& text, const Matrix& toWorld, Color color, const FontMaterial* material) {
  TextPass pass;
  if (_rehearsal) return;
  pass.toTarget = _worldToTarget * toWorld;
  const float sizeOnTarget = text.FontSize() * pass.toTarget.yAxis.Length();
  // Written as a negation so that a size that is not a number is turned away too, before it
  // reaches the logarithm below.
  if (color.a <= 0 || text.Glyphs().empty() || !(sizeOnTarget >= 1)) return;

  // Text at rest gets glyphs of its very size. Text that grows or shrinks makes do with one size to a half octave.
  const int exactSize = Math::RoundToInt(sizeOnTarget);
  const int lastSize = std::exchange(text._pixelSizeLastDrawn, exactSize);
  const bool isExact = (lastSize == exactSize || lastSize == 0) && exactSize <= kLargestGlyph;
  // Rounds up to the next power of the square root of 2, so pictures are mostly shrunk, not
  // enlarged: 40 pixels use size 45, and 50 use 64. Past `kLargestGlyph` the largest picture is
  // stretched.
  const int coarseSize = Math::RoundToInt(std::exp2(std::ceil(2 * std::log2(sizeOnTarget)) / 2));
  pass.pixelSize = isExact ? exactSize : std::min(coarseSize, kLargestGlyph);
  // An exact picture is divided by the unrounded size, so each of its pixels covers one target
  // pixel: text of 20.4 pixels shows its size 20 glyphs unstretched.
  pass.unitsPerPixel = text.FontSize() / (isExact ? sizeOnTarget : static_cast<float>(pass.pixelSize));
  pass.snapsToPixels = isExact && pass.toTarget.xAxis.y == 0;

  // What lies under the letters fades sooner than they do, or it would show through them.
  const Color underFade = Color::White().WithAlpha(color.a * color.a);
  if (material) {
    // Copied before `tagTint` is set, so shadow and outline ignore colour tags. The shadow has the
    // outline's width as well, to match the whole outlined letter.
    TextPass under = pass;
    under.outline = material->outlineWidth;
    under.color = material->shadowColor * underFade;
    under.offset = material->shadowOffset * text.FontSize();
    DrawGlyphs(text, under);
    under.color = material->outlineColor * underFade;
    under.offset = {};
    if (under.outline > 0) DrawGlyphs(text, under);
  }
  const Color face = material ? material->faceColor : Color::White();
  const Color tagTint = face.WithAlpha(face.a * color.a);
  pass.color = color * face;
  // Points at a local, so the pass must not outlive this call.
  pass.tagTint = &tagTint;
  DrawGlyphs(text, pass);
}

void DrawList::PushClip(const Rect& area, const Matrix& toWorld) {
  const Matrix toTarget = _worldToTarget * toWorld;
  const Vector2 min = area.Min();
  // An area of negative size shrinks to nothing at its lower corner instead of turning inside out
  // and letting things show.
  const Vector2 max = Max(min, area.Max());
  _batcher.PushClip({toTarget.TransformPoint(min), toTarget.TransformPoint({min.x, max.y}),
                     toTarget.TransformPoint(max), toTarget.TransformPoint({max.x, min.y})});
}

void DrawList::PopClip() { _batcher.PopClip(); }

Mesh& DrawList::ScratchMesh() {
  _scratch.Clear();
  return _scratch;
}

void DrawList::SetView(const Matrix& worldToScreen) {
  // Flips y, as screen points count from the bottom and the target from the top: on a screen 1080
  // high, y = 80 becomes 1000.
  _worldToTarget = Matrix{{1, 0}, {0, -1}, {0, Screen::Size().y}} * worldToScreen;
  _pixelsPerUnit = worldToScreen.yAxis.Length();
}

void DrawList::Rehearse(float lowest, float highest) { _rehearsal = Span{lowest, highest}; }

void DrawList::DrawPass(const Mesh& mesh, const MeshPass& pass) {
  const Matrix spriteToTarget = pass.sprite ? SpriteToTarget(mesh, *pass.sprite, pass.toTarget) : Matrix();
  if (_rehearsal) {
    if (!pass.sprite) return;
    // The rehearsal's bounds are factors on the present resolution: 2 with bounds of 0.5 and 1.5
    // prepares 1 to 3.
    const float resolution = ResolutionFor(spriteToTarget, *pass.sprite);
    return _rasteriser.PrepareRange(pass.sprite->Rasters(), pass.silhouette, resolution * _rehearsal->lowest,
                                    resolution * _rehearsal->highest);
  }
  const float growth = pass.silhouette.value_or(0);
  _vertices.clear();
  for (const Vertex& vertex : mesh.vertices) {
    BatchVertex& added = _vertices.emplace_back();
    added.position = pass.toTarget.TransformPoint(vertex.position);
    added.uv = pass.sprite ? Min(Max(vertex.uv, Vector2::Zero()), Vector2::One()) : Vector2{0.5f, 0.5f};
    added.color = Shade(vertex.color.ToColor() * pass.color, pass.isAdditive);
    // Only vertices on the sprite's edges move out, by the same distance on the target and in the
    // picture, so the shape is not stretched. With a growth of 4 on a sprite 100 wide, the right
    // edge goes from u = 1 to 1.04, into the picture's margin.
    if (growth > 0) {
      const Vector2 push = Vector2{Outward(vertex.uv.x), Outward(vertex.uv.y)} * growth;
      added.position += spriteToTarget.TransformVector(push);
      added.uv += push / pass.sprite->Size();
    }
  }
  // Tested before the lookup, so that meshes out of sight do not ask for pictures.
  if (!_batcher.CanShow(_vertices)) return;
  if (!pass.sprite) return _batcher.Add(MapOntoImage(_white, 0), _vertices, mesh.triangles);

  const float resolution = ResolutionFor(spriteToTarget, *pass.sprite);
  // Without a raster the mesh is left out of this frame.
  if (Raster* raster = _rasteriser.Find(pass.sprite->Rasters(), pass.silhouette, resolution)) {
    _batcher.Add(MapOntoImage(raster->image, raster->margin), _vertices, mesh.triangles);
  }
}

/// Takes the waiting vertices from coordinates across the image, less its margin, to ones across its atlas page.
AtlasPage& DrawList::MapOntoImage(AtlasImage& image, int margin) {
  AtlasPage& page = _atlas.Place(image);
  const auto pageSize = Vector2(Vector2Int{page.width, page.height});
  // Coordinates from 0 to 1 span the image without its margin, and those beyond reach into it. An
  // image 120 wide with a margin of 10, at x = 0 on a page 1000 wide, maps 0 to 0.01 and 1 to
  // 0.11. Below, y is flipped because bitmap rows start at the top.
  const Vector2 corner = Vector2(Vector2Int{image.x + margin, image.y + margin}) / pageSize;
  const Vector2 size = Vector2(Vector2Int{image.width - 2 * margin, image.height - 2 * margin}) / pageSize;
  for (BatchVertex& vertex : _vertices) {
    // SDL drops a whole draw call over one coordinate outside the texture.
    vertex.uv = Min(Max(corner + Vector2{vertex.uv.x, 1 - vertex.uv.y} * size, Vector2::Zero()), Vector2::One());
  }
  return page;
}

void DrawList::DrawGlyphs(const TextLayout& text, const TextPass& pass) {
  if (pass.color.a <= 0) return;
  const Vector2 right = pass.toTarget.xAxis * pass.unitsPerPixel;
  const Vector2 up = pass.toTarget.yAxis * pass.unitsPerPixel;
  // Two ems each way is a rough bound that needs no glyph, so letters out of sight are skipped
  // before `Find` would have to draw them.
  const Vector2 reach = Vector2::One() * (2 * text.FontSize() * pass.toTarget.yAxis.Length());
  const float outline = pass.outline * static_cast<float>(pass.pixelSize);

  for (const TextLayout::Glyph& letter : text.Glyphs()) {
    Vector2 origin = pass.toTarget.TransformPoint(letter.origin + pass.offset);
    if (letter.character <= ' ' || !_batcher.CanShow(origin - reach, origin + reach)) continue;
    GlyphCache::Glyph& glyph = _glyphs.Find(text.GetFont(), letter.character, pass.pixelSize, outline);
    if (glyph.image.width == 0) continue;

    // Glyph offsets are whole pixels, so rounding the origin alone puts the entire picture on the
    // pixel grid.
    if (pass.snapsToPixels) origin = {std::round(origin.x), std::round(origin.y)};
    const Vector2 corner = origin + right * glyph.left + up * glyph.top;
    const Vector2 across = right * glyph.image.width;
    const Vector2 down = up * -glyph.image.height;
    const Pixel color = Shade(pass.tagTint && letter.color ? *letter.color * *pass.tagTint : pass.color, false);
    _vertices.assign({{corner, {0, 1}, color},
                      {corner + across, {1, 1}, color},
                      {corner + across + down, {1, 0}, color},
                      {corner + down, {0, 0}, color}});
    _batcher.Add(MapOntoImage(glyph.image, 0), _vertices, kQuadIndices);
  }
}

}  // namespace Engine
