/*
 * Gives each drawn picture a place on a texture page: small ones share pages in shelves, large
 * ones get a page alone. BeginFrame retires pages before the frame's calls to Place, which reuses
 * a place as long as the image's weak pointer to its page still holds. A new place queues one
 * upload on the page. Shared pages are owned by both the page list and the shelves, so both must
 * let go before the images notice that their place is gone.
 */
#include "engine/render/Atlas.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kFramesToKeepLargePictures = 300;
/// A picture gets a texture of its own when it would take more than this share of a page.
constexpr int kLargeShare = 32;

/// Rounds up in steps of an eighth or so, so that pictures of nearly the same height share a shelf.
int ShelfHeight(int height) {
  // The step doubles until eight of them reach the height. For 100 it becomes 16, and the result
  // is 112.
  int step = 8;
  while (step * 8 < height) step *= 2;
  return (height + step - 1) / step * step;
}

}  // namespace

AtlasImage::AtlasImage(std::shared_ptr<const Bitmap> made)
    : bitmap(std::move(made)), width(bitmap->width), height(bitmap->height) {}

AtlasImage AtlasImage::Packing(const Bitmap& made) {
  AtlasImage image;
  image.packed = std::make_shared<const PackedBitmap>(PackedBitmap::Pack(made));
  image.width = made.width;
  image.height = made.height;
  return image;
}

void Atlas::BeginFrame() {
  // A large picture that the last frame drew at another resolution instead is let go at once.
  for (const auto& page : _pages) {
    const bool isOutdated = !page->isShared && page->source && page->framesUnused > 0 &&
                            std::ranges::any_of(_pages, [&](const auto& other) {
                              return !other->isShared && other->source == page->source && other->framesUnused == 0;
                            });
    // An empty weak pointer counts no owners, so the pass below takes the page for gone. Erasing
    // it here would upset the loop over the same list.
    if (isOutdated) page->picture.reset();
  }
  std::erase_if(_pages, [](const auto& page) {
    // Once only what waits to be copied onto it holds the picture, the picture is gone.
    const bool isGone = page->picture.use_count() <= static_cast<long>(page->uploads.size());
    return !page->isShared && (isGone || ++page->framesUnused > kFramesToKeepLargePictures);
  });
  // The frame after a fresh start shows how many pages are really needed. If one page was enough
  // and a second appears, the next frame starts afresh; if that frame fills two again, two becomes
  // the new limit and nothing restarts until a third.
  if (_startedAfresh) _pagesNeeded = std::max(1, SharedPageCount());
  _startedAfresh = SharedPageCount() > _pagesNeeded;
  if (_startedAfresh) {
    _shelves.clear();
    std::erase_if(_pages, [](const auto& page) { return page->isShared; });
  }
}

AtlasPage& Atlas::Place(AtlasImage& image) {
  if (image.page.expired()) {
    // With 2048 pixel pages the limit is 131072 pixels: 512 by 256 still goes on a shelf, 512 by
    // 257 does not. Nor does anything with a side over 1024.
    const bool isLarge = image.width * image.height > _pageSide * _pageSide / kLargeShare ||
                         std::max(image.width, image.height) > _pageSide / 2;
    isLarge ? PlaceAlone(image) : PlaceOnShelf(image);
    image.page.lock()->uploads.push_back({image.bitmap, image.packed, image.x, image.y});
  }
  AtlasPage& page = *image.page.lock();
  page.framesUnused = 0;
  return page;
}

void Atlas::Clear() {
  _shelves.clear();
  _pages.clear();
}

void Atlas::PlaceAlone(AtlasImage& image) {
  // Without this test, all large pictures that have no source would count as resolutions of one
  // another.
  if (image.source) {
    std::erase_if(_pages, [&](const auto& page) {
      return !page->isShared && page->source == image.source && page->framesUnused > 0;
    });
  }
  const std::shared_ptr<AtlasPage> page = AddPage(image.width, image.height, false);
  page->source = image.source;
  page->picture = image.bitmap ? std::shared_ptr<const void>(image.bitmap) : image.packed;
  image.page = page;
  image.x = 0;
  image.y = 0;
}

void Atlas::PlaceOnShelf(AtlasImage& image) {
  const int width = image.width + 2 * kPadding;
  Shelf& shelf = ShelfWithRoom(width, ShelfHeight(image.height + 2 * kPadding));
  image.page = shelf.page;
  image.x = shelf.usedWidth + kPadding;
  image.y = shelf.top + kPadding;
  shelf.usedWidth += width;
}

Atlas::Shelf& Atlas::ShelfWithRoom(int width, int height) {
  for (Shelf& shelf : _shelves) {
    // A shelf may be up to half as high again as needed, so a height of 16 accepts 24 but not 32.
    const bool suits = shelf.height >= height && shelf.height <= height + height / 2;
    if (suits && shelf.usedWidth + width <= _pageSide) return shelf;
  }
  // With no shelf yet, this claims a full page, so the branch that reads the last shelf's page is
  // not taken. Only the page of the last shelf can take another one below.
  const int top = _shelves.empty() ? _pageSide : _shelves.back().top + _shelves.back().height;
  if (top + height <= _pageSide) {
    _shelves.push_back({_shelves.back().page, top, height});
  } else {
    _shelves.push_back({AddPage(_pageSide, _pageSide, true), 0, height});
  }
  return _shelves.back();
}

std::shared_ptr<AtlasPage> Atlas::AddPage(int width, int height, bool isShared) {
  auto page = std::make_shared<AtlasPage>();
  page->width = width;
  page->height = height;
  page->isShared = isShared;
  return _pages.emplace_back(std::move(page));
}

int Atlas::SharedPageCount() const {
  return static_cast<int>(std::ranges::count_if(_pages, [](const auto& page) { return page->isShared; }));
}

}  // namespace Engine
