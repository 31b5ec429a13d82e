/*
 * Loads pictures and reads from them the pivot, border and scale that a sprite is drawn with. Load
 * reads the file, decodes it into a Picture, builds the Sprite and then asks the rasteriser to
 * start work; FromColors builds one without that last step. The constructor checks the attributes,
 * so later geometry can divide by the scale and subtract the borders.
 */
#include "engine/render/Sprite.h"

#include <fstream>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "engine/render/Rasteriser.h"

namespace Engine {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw IoError("the file cannot be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::filesystem::path& file) {
  std::shared_ptr<Sprite> sprite;
  try {
    // Only the exact extension ".png" selects the PNG reader; anything else is read as SVG.
    const auto read = file.extension() == ".png" ? Picture::FromPng : Picture::FromSvg;
    sprite = std::make_shared<Sprite>(read(ReadFile(file)));
    sprite->_rasters->source = file.string();
  } catch (const ContentError&) {
    throw;  // The library says which file.
  } catch (const Error& error) {
    // Callers thus meet one kind of error, whether the file could not be read, decoded or accepted
    // by the constructor.
    throw ContentError(error.what());
  }
  sprite->Prepare();
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromColors(Vector2Int size, std::span<const Color32> colors) {
  return std::make_shared<Sprite>(Picture::FromColors(size, colors));
}

Sprite::Sprite(std::shared_ptr<const Picture> picture)
    : _rasters(std::make_unique<RasterSet>()), _size(picture->Size()) {
  // The attribute counts down from the top and the pivot counts up from the bottom. In a picture
  // of 200 by 100, "50 25" becomes (0.25, 0.75).
  if (float pivot[2]; picture->ReadAttribute("data-pivot", pivot))
    _pivot = {pivot[0] / _size.x, 1 - pivot[1] / _size.y};
  if (float edges[4]; picture->ReadAttribute("data-border", edges)) _border = {edges[0], edges[1], edges[2], edges[3]};
  picture->ReadAttribute("data-ppu", {&_pixelsPerUnit, 1});
  if (_pixelsPerUnit <= 0) throw FormatError("data-ppu must be above 0");
  // Borders may just meet, leaving no middle, but must not overlap: slicing takes the middle to be
  // the size less both borders.
  if (_border.left + _border.right > _size.x || _border.top + _border.bottom > _size.y) {
    throw FormatError("data-border is larger than the picture");
  }
  // Comes last, since the attributes above are read through this pointer.
  _rasters->picture = std::move(picture);
}

// Defined here because the header only declares RasterSet, and the owning pointer needs the whole
// type to delete it.
Sprite::~Sprite() = default;

void Sprite::Prepare(const Material* material) const {
  // Only a silhouette passes a growth on; with another look, or no material, the rasteriser gets
  // none.
  const bool isSilhouette = material && material->look == MaterialLook::Silhouette;
  Graphics::Current().GetRasteriser().Prepare(*_rasters,
                                              isSilhouette ? SilhouetteGrowth(material->grow) : std::nullopt);
}

void Sprite::PrepareRange(float lowest, float highest, const Material* material) const {
  const bool isSilhouette = material && material->look == MaterialLook::Silhouette;
  Graphics::Current().GetRasteriser().PrepareRange(
      *_rasters, isSilhouette ? SilhouetteGrowth(material->grow) : std::nullopt, lowest, highest);
}

}  // namespace Engine
