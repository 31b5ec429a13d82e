/*
 * Checks how pictures are packed onto texture pages, and how SVG pictures become bitmaps at the
 * scales drawing asks for. The atlas tests place images and watch through weak pointers and the
 * page list which pages survive the next BeginFrame. The rasteriser tests start a worker, order
 * pictures through Prepare, PrepareRange or Find, and spin until IsBusy turns false, because
 * orders finish on another thread. Only then do they compare sizes or order counts.
 * MadeWhileDrawing must stay 0, which shows that no Find had to make a picture itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/Atlas.h"
#include "engine/render/Picture.h"
#include "engine/render/Rasteriser.h"

namespace Engine {
namespace {

constexpr int kPageSide = 256;

// Sides run from 10 to 39 pixels and the sizes repeat after 30 images: image 5 is 15 by 35. All
// are far smaller than a page, so they can share one.
std::vector<AtlasImage> Images(int count) {
  std::vector<AtlasImage> images;
  for (int i = 0; i < count; ++i) images.emplace_back(std::make_shared<Bitmap>(10 + i * 7 % 30, 10 + i * 11 % 30));
  return images;
}

// Takes in the margin on all four sides, so the checks below also fail when only the margins of
// two pictures collide or cross the page edge.
Rect PaddedArea(const AtlasImage& image) {
  constexpr int kPadding = Atlas::kPadding;
  return Rect::FromCorners(Vector2(Vector2Int{image.x - kPadding, image.y - kPadding}),
                           Vector2(Vector2Int{image.x + image.width + kPadding, image.y + image.height + kPadding}));
}

TEST(Atlas, PicturesNeitherOverlapNorLeaveTheirPage) {
  Atlas atlas(kPageSide);
  auto images = Images(200);
  for (AtlasImage& image : images) atlas.Place(image);
  for (auto image = images.begin(); image != images.end(); ++image) {
    EXPECT_EQ(PaddedArea(*image).Intersection({0, 0, kPageSide, kPageSide}), PaddedArea(*image));
    for (auto other = images.begin(); other != image; ++other) {
      // Equal coordinates are fine on different pages, so the areas count only when both images
      // lock the same page.
      EXPECT_FALSE(other->page.lock() == image->page.lock() && PaddedArea(*other).Overlaps(PaddedArea(*image)));
    }
  }
}

TEST(Atlas, GathersWhatIsStillDrawnOnOnePageButDoesNotChurnWhenItNeedsMore) {
  Atlas atlas(kPageSide);
  auto images = Images(200);
  const auto drawFrame = [&](std::span<AtlasImage> drawn) {
    atlas.BeginFrame();
    for (AtlasImage& image : drawn) atlas.Place(image);
  };
  // Each group of ten is drawn for two frames, which is all the atlas gets to drop the pictures of
  // the group before and be back on one page.
  for (std::size_t first = 0; first < images.size(); first += 10) {
    for (int frame = 0; frame < 2; ++frame) drawFrame(std::span(images).subspan(first, 10));
    EXPECT_EQ(atlas.Pages().size(), 1u);
  }

  // All 200 cover more than 109,000 pixels even without margins, while a page has 65,536, so one
  // page cannot hold them.
  drawFrame(images);
  drawFrame(images);
  // A weak pointer does not keep the page alive. If the atlas repacked on every frame because it
  // has more than one page, this one would be gone after the next frame.
  const std::weak_ptr<AtlasPage> page = images.front().page;
  drawFrame(images);
  EXPECT_FALSE(page.expired());
}

TEST(Atlas, APictureWithATextureOfItsOwnTakesItAlongWhenItGoes) {
  Atlas atlas(kPageSide);
  // As wide as the page, so with its margins it cannot fit a shared one. The optional lets the
  // image be destroyed midway through the test.
  std::optional<AtlasImage> large = AtlasImage::Packing(Bitmap(kPageSide, 10, {255, 0, 0, 255}));
  AtlasPage& page = atlas.Place(*large);
  EXPECT_FALSE(page.isShared);
  ASSERT_EQ(page.uploads.size(), 1u);
  EXPECT_EQ(page.uploads[0].Unpacked().At(kPageSide - 1, 9).r, 255);

  atlas.BeginFrame();
  EXPECT_EQ(atlas.Pages().size(), 1u);
  large.reset();
  atlas.BeginFrame();
  EXPECT_TRUE(atlas.Pages().empty());
}

TEST(Atlas, ALargePictureDrawnAtANewResolutionLetsTheOldOnesTextureGo) {
  Atlas atlas(kPageSide);
  // Only the address matters: it marks both resolutions as the same picture. Declared before the
  // images, it outlives them.
  const int source = 0;
  const auto resolution = [&](int width) {
    AtlasImage image = AtlasImage::Packing(Bitmap(width, width / 2));
    image.source = &source;
    return image;
  };
  AtlasImage small = resolution(kPageSide / 2 + 2);
  AtlasImage large = resolution(kPageSide);
  AtlasImage other = AtlasImage::Packing(Bitmap(kPageSide, 10));
  atlas.Place(small);
  atlas.Place(other);

  // Both resolutions in one frame keep their pages. Either one drawn alone lets the other go before it is uploaded.
  atlas.BeginFrame();
  atlas.Place(small);
  atlas.Place(large);
  EXPECT_FALSE(small.page.expired());
  atlas.BeginFrame();
  atlas.Place(large);
  atlas.BeginFrame();
  // The image itself is still alive, so its page went because a whole frame drew only the other
  // resolution of its source.
  EXPECT_TRUE(small.page.expired());
  atlas.Place(large);
  atlas.Place(small);
  atlas.BeginFrame();
  atlas.Place(small);
  atlas.BeginFrame();
  EXPECT_TRUE(large.page.expired());
  // Not drawn since the first frame either, but no other resolution of its source was, so it keeps
  // its page.
  EXPECT_FALSE(other.page.expired());
}

TEST(Rasteriser, WithAWorkerNoFrameWaitsForAPreparedPicture) {
  RasterSet set{Picture::FromSvg(R"(<svg viewBox="0 0 100 40"><rect width="100" height="40"/></svg>)")};
  Rasteriser rasteriser;
  const auto finish = [&] {
    while (rasteriser.IsBusy()) std::this_thread::yield();
  };
  rasteriser.StartWorker();
  rasteriser.Prepare(set, std::nullopt);
  finish();

  EXPECT_EQ(rasteriser.Find(set, std::nullopt, 1)->image.width, 100);
  // Not made at this scale yet, but drawing still gets something at once. The 200 pixel version is
  // there only after the worker has finished.
  EXPECT_NE(rasteriser.Find(set, std::nullopt, 2), nullptr);
  rasteriser.Find(set, 0.0f, 1);
  finish();
  EXPECT_EQ(rasteriser.Find(set, std::nullopt, 2)->image.width, 200);
  // The rectangle has no fill and so is black in the plain picture. Red at 255 shows that asking
  // with 0 gives a different picture from asking with nullopt.
  EXPECT_EQ(rasteriser.Find(set, 0.0f, 1)->image.packed->Unpack().At(50, 20).r, 255);
  EXPECT_EQ(rasteriser.MadeWhileDrawing(), 0);
}

TEST(Rasteriser, ARangeIsMadeAtEveryResolutionThatDrawingWithinItAsksFor) {
  struct Case {
    float lowest, highest;
    std::vector<float> drawnAt;
  };
  // The second range is a particle that shrinks to nothing.
  for (const Case& range :
       {Case{0.2f, 1.3f, {0.2f, 0.3f, 0.45f, 0.7f, 1.0f, 1.3f}}, Case{0, 0.3f, {0.01f, 0.1f, 0.3f}}}) {
    SCOPED_TRACE(range.lowest);
    RasterSet set{Picture::FromSvg(R"(<svg viewBox="0 0 100 40"><rect width="100" height="40"/></svg>)")};
    // A new rasteriser for each range, so that nothing made for the first can serve the second.
    Rasteriser rasteriser;
    rasteriser.StartWorker();
    rasteriser.PrepareRange(set, std::nullopt, range.lowest, range.highest);
    while (rasteriser.IsBusy()) std::this_thread::yield();
    // Read once the worker is idle. An unchanged count after the loop means that no scale, not
    // even one between the ends of the range, needed another order.
    const int orders = rasteriser.OrderCount();
    for (const float scale : range.drawnAt) EXPECT_NE(rasteriser.Find(set, std::nullopt, scale), nullptr);
    EXPECT_EQ(rasteriser.OrderCount(), orders);
    EXPECT_EQ(rasteriser.MadeWhileDrawing(), 0);
  }
}

TEST(Rasteriser, APictureLoadedAgainIsMadeAtTheScalesItWasDrawnAtBefore) {
  constexpr char kSvg[] = R"(<svg viewBox="0 0 100 40"><rect width="100" height="40"/></svg>)";
  Rasteriser rasteriser;
  const auto finish = [&] {
    while (rasteriser.IsBusy()) std::this_thread::yield();
  };
  rasteriser.StartWorker();
  RasterSet first{Picture::FromSvg(kSvg), {}, "art/Box.svg"};
  rasteriser.Prepare(first, std::nullopt);
  finish();
  rasteriser.Find(first, std::nullopt, 0.25f);
  rasteriser.Find(first, 0.0f, 2);
  finish();

  RasterSet again{Picture::FromSvg(kSvg), {}, "art/Box.svg"};
  RasterSet other{Picture::FromSvg(kSvg), {}, "art/Other.svg"};
  rasteriser.Prepare(again, std::nullopt);
  rasteriser.Prepare(other, std::nullopt);
  finish();
  const int orders = rasteriser.OrderCount();
  // 0.25 of 100 is 25 pixels. The new set was only prepared, never drawn, so this scale came from
  // the earlier set with the same path.
  EXPECT_EQ(rasteriser.Find(again, std::nullopt, 0.25f)->image.width, 25);
  EXPECT_NE(rasteriser.Find(again, 0.0f, 2), nullptr);
  EXPECT_EQ(rasteriser.OrderCount(), orders);
  // The same SVG under another path inherits no scales and gets a single raster.
  EXPECT_EQ(other.rasters.size(), 1u);
  EXPECT_EQ(rasteriser.MadeWhileDrawing(), 0);
}

}  // namespace
}  // namespace Engine
