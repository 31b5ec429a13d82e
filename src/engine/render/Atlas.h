#pragma once

#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Engine {

/// One texture's worth of pictures.
struct AtlasPage {
  /// Pixels that the display has yet to copy into the texture. Packed ones are unpacked only then.
  struct Upload {
    std::shared_ptr<const Bitmap> bitmap;
    std::shared_ptr<const PackedBitmap> packed;
    int x = 0;
    int y = 0;

    Bitmap Unpacked() const { return bitmap ? *bitmap : packed->Unpack(); }
  };

  int width = 0;
  int height = 0;
  bool isShared = true;               ///< Otherwise one large picture fills it.
  std::weak_ptr<const void> picture;  ///< The pixels of that large picture, which the page goes with.
  const void* source = nullptr;       ///< What that picture is a resolution of.
  int framesUnused = 0;
  std::vector<Upload> uploads;
};

/// A bitmap that can be drawn, and the place in the atlas that it had last.
struct AtlasImage {
  AtlasImage() = default;
  explicit AtlasImage(std::shared_ptr<const Bitmap> made);
  /// Keeps the pixels packed, and unpacks them whenever they go onto a page.
  static AtlasImage Packing(const Bitmap& made);

  std::shared_ptr<const Bitmap> bitmap;
  std::shared_ptr<const PackedBitmap> packed;
  /// What the pixels are a resolution of, if anything. A large picture's page at another resolution that was not
  /// drawn in this frame goes when this one takes a page of its own.
  const void* source = nullptr;
  std::weak_ptr<AtlasPage> page;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Packs the pictures being drawn into as few textures as it can. It is only a cache: images keep their pixels, packed
/// or not, so when the pictures spill onto another page it starts afresh, and what is still in use comes together
/// again.
class Atlas {
 public:
  /// Around each picture on a shared page, the display repeats its edge this far, so filtering never reads a neighbour.
  static constexpr int kPadding = 1;
  static constexpr int kPageSide = 2048;

  explicit Atlas(int pageSide = kPageSide) : _pageSide(pageSide) {}

  void BeginFrame();
  /// Gives the image a place unless it still has one. The page lasts at least until the next frame begins.
  AtlasPage& Place(AtlasImage& image);
  /// Forgets every place, as when the textures were lost.
  void Clear();
  const std::vector<std::shared_ptr<AtlasPage>>& Pages() const { return _pages; }

 private:
  struct Shelf {
    std::shared_ptr<AtlasPage> page;
    int top = 0;
    int height = 0;
    int usedWidth = 0;
  };

  void PlaceAlone(AtlasImage& image);
  void PlaceOnShelf(AtlasImage& image);
  Shelf& ShelfWithRoom(int width, int height);
  std::shared_ptr<AtlasPage> AddPage(int width, int height, bool isShared);
  int SharedPageCount() const;

  int _pageSide;
  std::vector<std::shared_ptr<AtlasPage>> _pages;
  std::vector<Shelf> _shelves;
  int _pagesNeeded = 1;  ///< What one frame filled after the last fresh start.
  bool _startedAfresh = true;
};

}  // namespace Engine
