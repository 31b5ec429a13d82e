/*
 * Draws small scenes and compares single pixels, frame statistics and error messages with what the
 * scene should give. The view is 400 by 200 pixels at 20 pixels a unit with the origin at its
 * centre, so it spans x -10 to 10 and y -5 to 5 unless a test changes the camera or screen.
 * Capture must come after each change, because ColorAt reads the frame captured last. A second
 * fixture runs the rasteriser with a worker and checks that pictures prepared for hidden objects
 * suffice once those are shown.
 */
#include <fmt/format.h>

#include <thread>

#include "engine/animation/Tweens.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/RenderTest.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PicturesAhead.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;

using Drawing = RenderTest;

TEST_F(Drawing, ACameraConvertsPointsThroughItsRoll) {
  // Rolled by 90 degrees, the right of the screen is world up and its top is world left. The point
  // (3, 3) lies 2 units above the camera, so it appears 40 pixels right of the centre, at 240.
  camera->GetTransform().SetPositionAndRotation({3, 1}, 90);
  EXPECT_LT(Distance(camera->WorldToScreenPoint({3, 3}), {240, 100}), 0.001f);
  EXPECT_LT(Distance(camera->ScreenToWorldPoint({200, 200}), {-2, 1}), 0.001f);
  // The top right corner is 10 units right and 5 up for the camera, which is 10 up and 5 left in
  // the world: (3 - 5, 1 + 10).
  EXPECT_LT(Distance(camera->WorldToViewportPoint({-2, 11}), {1, 1}), 0.001f);
  EXPECT_LT(Distance(camera->ViewportToWorldPoint({0, 0.5f}), {3, -9}), 0.001f);
}

TEST_F(Drawing, ASpriteStandsOnItsPivotAndFlipsAroundIt) {
  const auto flag = Spawn(R"({"SpriteRenderer": {"sprite": "Flag.svg"}})")->GetComponent<SpriteRenderer>();
  // The pivot is the lower left corner: the flag covers x 0 to 2 and y 0 to 1, red in its left
  // half and blue in its right.
  Capture();
  EXPECT_EQ(ColorAt(0.5f, 0.5f), kRed);
  EXPECT_EQ(ColorAt(1.5f, 0.5f), kBlue);
  EXPECT_EQ(ColorAt(0.5f, -0.5f), kBlack);

  flag->SetFlipX(true);
  Capture();
  EXPECT_EQ(ColorAt(-1.5f, 0.5f), kBlue);
  // The object stays in place and the flag now reaches left from it, so the bounds move from x 0
  // to x -2.
  EXPECT_EQ(flag->Bounds(), (Rect{-2, 0, 2, 1}));
}

TEST_F(Drawing, SlicingKeepsBordersAndTilingRepeats) {
  Spawn(R"({"position": [0, 2], "SpriteRenderer": {"sprite": "Frame.svg", "drawMode": "Sliced", "size": [12, 3]}})");
  Spawn(R"({"position": [0, -3], "SpriteRenderer": {"sprite": "Flag.svg", "drawMode": "Tiled", "size": [5, 1]}})");
  Capture();
  // The sliced frame ends at x 6. Its red border is still less than 0.4 wide there, though the
  // picture was stretched to 12 units.
  EXPECT_EQ(ColorAt(5.9f, 2), kRed);
  EXPECT_EQ(ColorAt(5.6f, 2), kBlue);
  // Tiles begin at x 0, 2 and 4. The third is cut at x 5, so only its red half shows, instead of a
  // whole flag squeezed into the rest.
  EXPECT_EQ(ColorAt(3.5f, -2.5f), kBlue);
  EXPECT_EQ(ColorAt(4.9f, -2.5f), kRed);
  EXPECT_EQ(ColorAt(5.5f, -2.5f), kBlack);
}

TEST_F(Drawing, SortsByLayerThenOrderAndKeepsGroupsTogether) {
  const auto scene = Spawn(R"({"children": {
    "Level": {"SpriteRenderer": {"sprite": "Square.svg", "sortingLayer": "Level", "sortingOrder": 900}},
    "Front": {"SpriteRenderer": {"sprite": "Square.svg", "color": "#ff0000", "sortingOrder": 1}},
    "Group": {"SortingGroup": {}, "children": {
      "High": {"SpriteRenderer": {"sprite": "Square.svg", "color": "#00ff00", "sortingOrder": 100500}},
      "Low": {"SpriteRenderer": {"sprite": "Square.svg", "color": "#0000ff", "sortingOrder": -1}}}}}})");
  Capture();
  // Level's order of 900 does not lift it out of its lower layer, and 100500 counts only inside
  // the group, which as a whole sorts below Front.
  EXPECT_EQ(ColorAt(0, 0), kRed);
  scene->Find("Front")->SetActive(false);
  Capture();
  EXPECT_EQ(ColorAt(0, 0), kGreen);
}

TEST_F(Drawing, CamerasDrawTheirOwnLayersInOrderOfDepth) {
  const auto top = Spawn(R"({"Camera": {"depth": 1, "clears": false, "isMain": false, "cullingMask": ["UI"]}})");
  camera->SetCullingMask(LayerMask::Named({"Default"}));
  Spawn(R"({"layer": "UI", "SpriteRenderer": {"sprite": "Square.svg", "color": "#ff0000"}})");
  Spawn(R"({"scale": 4, "SpriteRenderer": {"sprite": "Square.svg", "sortingOrder": 5}})");
  Capture();
  // The second camera does not clear, so its red square lies on top of what the main camera drew.
  // The sorting order of 5 has no say across cameras.
  EXPECT_EQ(ColorAt(0, 0), kRed);
  EXPECT_EQ(ColorAt(1, 1), kWhite);
  EXPECT_EQ(Camera::Main(), camera);

  // Now the second camera draws first, and the main camera's white square covers the red one.
  top->GetComponent<Camera>()->SetDepth(-1);
  Capture();
  EXPECT_EQ(ColorAt(0, 0), kWhite);
}

TEST_F(Drawing, MaterialsAndTextShareTheSpritesDrawCall) {
  camera->SetBackgroundColor({0, 1, 0, 1});
  Spawn(R"({"children": {
    "Light": {"position": [-8, 0], "SpriteRenderer": {"sprite": "Flag.svg", "material": {"look": "Additive"}}},
    "Body": {"SpriteRenderer": {"sprite": "Flag.svg"}},
    "Outline": {"SpriteRenderer": {"sprite": "Flag.svg", "sortingOrder": -1, "material": {"look": "Silhouette", "grow": 25}}},
    "Letter": {"position": [6, 0], "TextRenderer": {"text": "I", "fontSize": 6, "color": "#ff0000",
                                                    "fontMaterial": {"outlineColor": "#0000ff", "outlineWidth": 0.1}}}}})");
  Capture();
  // Adding red to the green background gives both channels, whereas the normal look would replace
  // the green.
  EXPECT_EQ(ColorAt(-7.5f, 0.5f), kRed | kGreen);
  EXPECT_EQ(ColorAt(1.5f, 0.5f), kBlue);
  // The flag ends at x 2. The silhouette behind it reaches past 2.3 but not to 2.7.
  EXPECT_EQ(ColorAt(2.3f, 0.5f), kWhite);
  EXPECT_EQ(ColorAt(2.7f, 0.5f), kGreen);
  EXPECT_EQ(ColorAt(6, 0), kRed);
  EXPECT_EQ(ColorAt(6.8f, 0), kBlue);
  EXPECT_EQ(ColorAt(7.3f, 0), kGreen);
  // Four looks, sprites and text mixed, and still nothing splits the batch.
  EXPECT_EQ(graphics.LastFrame().drawCalls, 1);
}

TEST_F(Drawing, AThousandSpritesTakeOneDrawCallAndThoseOutOfViewNothing) {
  const auto square = Spawn(R"({"SpriteRenderer": {"sprite": "Square.svg"}})");
  const auto flag = Spawn(R"({"SpriteRenderer": {"sprite": "Flag.svg"}})");
  // Squares and flags alternate, so the single draw call cannot come from equal pictures standing
  // next to each other. The last copy is at x 4.995, still in view.
  for (int i = 2; i < 1000; ++i) Instantiate(i % 2 == 0 ? square : flag, Vector2{i / 200.0f, 0}, 0.0f);
  Spawn(R"({"position": [50, 0], "SpriteRenderer": {"sprite": "Frame.svg"}})");

  const FrameStats stats = graphics.BuildFrame();
  EXPECT_EQ(stats.drawCalls, 1);
  // Two triangles for each of the 1000 sprites in view. The frame at x 50 adds none, and its
  // picture is not made either: only the square and the flag are.
  EXPECT_EQ(stats.triangles, 2000);
  EXPECT_EQ(stats.rasterised, 2);
  EXPECT_EQ(graphics.BuildFrame().rasterised, 0);
}

TEST_F(Drawing, EdgesStaySharpWhenTheScreenGrows) {
  Spawn(R"({"SpriteRenderer": {"sprite": "Flag.svg"}})");
  Capture();
  Screen::SetSize(1600, 1000);
  Capture();
  // At 1600 by 1000 a unit is 100 pixels, so both samples lie 1.5 pixels from the edge between red
  // and blue. The bitmap made for 20 pixels a unit would smear across them if it were merely
  // enlarged.
  EXPECT_EQ(ColorAt(0.985f, 0.5f), kRed);
  EXPECT_EQ(ColorAt(1.015f, 0.5f), kBlue);
}

/// Something hidden that has its pictures ordered, and then is shown for a while.
class PicturesMadeAhead : public RenderTest {
 protected:
  PicturesMadeAhead() { rasteriser.StartWorker(); }

  // Must run before order counts are compared, as the worker may still be busy with earlier
  // orders.
  void Finish() const {
    while (rasteriser.IsBusy()) std::this_thread::yield();
  }

  /// How many pictures had to be ordered once it showed.
  int OrdersWhenShown(const Ref<SceneObject>& later) {
    Finish();
    // Taken after the preparations are done but before the object shows, so the difference holds
    // only what they missed.
    const int orders = rasteriser.OrderCount();
    later->SetActive(true);
    // 45 frames are 0.75 seconds, longer than the 0.5 second tweens and the 0.6 second clip that
    // the tests play.
    for (int frame = 0; frame < 45; ++frame) {
      RunFrame();
      graphics.BuildFrame();
      // Lets the orders of one frame finish before the next is drawn, so the count does not depend
      // on how fast the worker is.
      Finish();
    }
    EXPECT_EQ(rasteriser.MadeWhileDrawing(), 0);
    return rasteriser.OrderCount() - orders;
  }

  // A reference to the rasteriser that the frames are drawn with. It is bound before the
  // constructor body starts the worker on it.
  Rasteriser& rasteriser = graphics.GetRasteriser();
};

TEST_F(PicturesMadeAhead, ForWhatTweensAndClipsPopInOrGrow) {
  // A pop-in from nothing by a tween that overshoots, and a clip that grows a child to well past its size.
  const auto later = Spawn(R"({"active": false, "children": {
      "Crate": {"SpriteRenderer": {"sprite": "Square.svg"},
                "TweenAnimation": {"field": "scale", "from": 0, "to": 1, "duration": 0.5, "ease": "OutBack"}},
      "Badge": {"position": [3, 0], "ClipPlayer": {"clip": {"tracks": {"Icon:scale": [[0, 0.5], [0.3, 2.5], [0.6, 1]]}}},
                "children": {"Icon": {"SpriteRenderer": {"sprite": "Frame.svg", "drawMode": "Sliced", "size": [2, 1]}}}}}})");
  // The object is inactive, so this frame asks for none of its pictures.
  Capture();
  PreparePicturesAhead(*later, camera->WorldToScreen());
  EXPECT_EQ(OrdersWhenShown(later), 0);
}

TEST_F(PicturesMadeAhead, ForWhatCodePopsInFromNothing) {
  // A panel that code shrinks to nothing and pops in: as it stands nothing of it would be drawn.
  const auto later = Spawn(R"({"active": false, "children": {
      "Panel": {"scale": 0, "SpriteRenderer": {"sprite": "Frame.svg", "drawMode": "Sliced", "size": [2, 1]}}}})");
  const SceneObject& panel = *later->Find("Panel");
  Capture();
  // The tween starts only later in code and cannot be found on the object, so its range and ease
  // are described here. They must match the tween below, or other scales would be prepared than
  // are drawn.
  const ScaleInCode popIn{.object = &panel, .from = 0, .to = 1, .ease = Ease::OutBack};
  PreparePicturesAhead(*later, camera->WorldToScreen(), {&popIn, 1});
  // Preparing must not leave the panel at a scale it tried out.
  EXPECT_EQ(panel.GetTransform().LocalScale(), Vector2::Zero());
  Tweens::Scale(later->Find("Panel")->GetTransform(), {1, 1}, 0.5f).SetEase(Ease::OutBack);
  EXPECT_EQ(OrdersWhenShown(later), 0);
}

TEST_F(PicturesMadeAhead, ForParticlesLeftInTheWorldAtTheSizeOfTheirObject) {
  const auto later = Spawn(R"({"active": false, "scale": 4, "ParticleSystem": {
      "sprite": "Square.svg", "burst": 4, "maxParticles": 4, "size": 1, "lifetime": 0.5, "speed": 0}})");
  Capture();
  // Only pixels per unit are passed, here 20. The object's scale of 4 must come from the object
  // itself: a particle of size 1 is drawn 80 pixels large, not 20.
  ParticleSystem::PrepareSprites(*later, camera->WorldToScreen().yAxis.Length());
  EXPECT_EQ(OrdersWhenShown(later), 0);
}

// Draws in screen pixels from the lower left corner. The nested clips leave only their overlap, x
// 0 to 200 and y 0 to 100, so of the red rectangle just x 100 to 200 in the lower half shows. The
// white square comes after both pops and lies outside the clips, so it shows only if they were
// fully undone. The bounds are empty, yet as an overlay it is drawn all the same.
class ClippedOverlay final : public Renderer {
 public:
  void Draw(DrawList& list) override {
    list.PushClip({0, 0, 200, 200}, {});
    list.PushClip({0, 0, 400, 100}, {});
    list.DrawRect({100, 0, 300, 200}, {}, {.color = {1, 0, 0, 1}});
    list.PopClip();
    list.PopClip();
    list.DrawRect({380, 180, 20, 20}, {}, {});
  }
  Rect Bounds() const override { return {}; }
  bool IsOverlay() const override { return true; }
};

TEST_F(Drawing, ClipsNestAndMasksCutSprites) {
  SceneObject::Create("Overlay")->AddComponent<ClippedOverlay>();
  Spawn(R"({"position": [4, 0], "rotation": 45, "SpriteMask": {"size": 2}})");
  Spawn(R"({"scale": 30, "SpriteRenderer": {"sprite": "Square.svg", "maskInteraction": "VisibleInsideMask"}})");
  Capture();
  EXPECT_EQ(ColorAt(-1, -1), kRed);
  // This point is cut off by the first clip and the next one by the second, so each clip has to
  // take effect.
  EXPECT_EQ(ColorAt(1, -1), kBlack);
  EXPECT_EQ(ColorAt(-1, 1), kBlack);
  EXPECT_EQ(ColorAt(9.5f, 4.5f), kWhite);
  // The turned mask is a diamond reaching 1.41 from its centre at x 4. So 1.2 straight to the
  // right is inside, while 0.9 right and 0.9 up is outside. Without the rotation it would be the
  // other way round.
  EXPECT_EQ(ColorAt(5.2f, 0), kWhite);
  EXPECT_EQ(ColorAt(4.9f, 0.9f), kBlack);
}

/// Once the pictures spill onto a second page the atlas starts afresh, and what is drawn then comes together again.
TEST_F(Drawing, PicturesLookTheSameAfterTheAtlasStartsAfresh) {
  Spawn(R"({"position": [-4, 0], "SpriteRenderer": {"sprite": "Flag.svg"}})");
  const auto framed = Spawn(R"({"position": [2, -2], "scale": 2, "SpriteRenderer": {"sprite": "Frame.svg"}})");
  Capture();
  // A copy, because later captures overwrite the frame.
  const Bitmap before = frame;

  // Too many to share one page, though none large enough for a texture of its own.
  const auto filler = Spawn(R"({})");
  for (int i = 0; i < 40; ++i) {
    const auto file = content.Path() / fmt::format("Filler{}.svg", i);
    content.Write(file,
                  fmt::format(R"(<svg viewBox="0 0 450 450"><rect width="450" height="450" fill="#{:06x}"/></svg>)",
                              i * 0x050403));
    Spawn(R"({"scale": 4, "SpriteRenderer": {}})", filler)
        ->GetComponent<SpriteRenderer>()
        ->SetSprite(Sprite::Load(file));
  }
  Capture();
  filler->SetActive(false);
  framed->SetActive(false);
  Capture();
  EXPECT_EQ(ColorAt(-3.5f, 0.5f), kRed);
  EXPECT_EQ(ColorAt(-2.5f, 0.5f), kBlue);

  // Long unused, the picture of the hidden frame must still be at hand: showing it again may not
  // rasterise anything, and each pixel must equal the first capture.
  for (int i = 0; i < 100; ++i) graphics.BuildFrame();
  framed->SetActive(true);
  Capture();
  EXPECT_EQ(graphics.LastFrame().rasterised, 0);
  EXPECT_TRUE(frame.pixels == before.pixels);
}

TEST_F(Drawing, AScreenshotLoadsAsASprite) {
  Spawn(R"({"SpriteRenderer": {"sprite": "Flag.svg"}})");
  graphics.SaveScreenshot(content.Path() / "Shot.png");
  // A missing folder is reported and not created.
  EXPECT_THROW(graphics.SaveScreenshot(content.Path() / "missing/Shot.png"), IoError);

  const auto shot = Sprite::Load(content.Path() / "Shot.png");
  EXPECT_EQ(shot->Size(), Screen::Size());
  // Enlarged five times, the shot is as large as the view, but moved 5 to the left. The blue at x
  // 1.5 in the scene therefore appears at -3.5, where the original flag does not reach.
  Spawn(R"({"position": [-5, 0], "scale": 5, "SpriteRenderer": {}})")->GetComponent<SpriteRenderer>()->SetSprite(shot);
  Capture();
  EXPECT_EQ(ColorAt(-3.5f, 0.5f), kBlue);
}

TEST_F(Drawing, ABrokenPictureIsAContentErrorThatSaysWhy) {
  const struct {
    const char* file;
    const char* text;
    const char* reason;
  } cases[] = {
      {"Bad.svg", "hello", "not an SVG"},
      {"Bad.svg", "<svg/>", "viewBox"},
      {"Bad.svg", R"(<svg viewBox="0 0 9 9" data-pivot="1"/>)", "data-pivot"},
      {"Bad.svg", R"(<svg width="9" height="9" data-border="5 0 5 0"/>)", "data-border"},
      {"Bad.svg", "<svg><<<not xml", "not well-formed XML: line 1: '<' where a name should be"},
      {"Bad.svg", "<svg viewBox=\"0 0 9 9\">\n<g>\n<path d=\"M0 0", "line 3: the file ends inside a value"},
      {"Bad.svg", "<svg viewBox=\"0 0 9 9\">\n<g>\n</svg>", "line 3: </svg> before <g> is closed"},
      {"Bad.svg", "<svg viewBox=\"0 0 9 9\"><g/>", "the file ends before <svg> is closed"},
      {"Bad.png", "hello", "not a PNG"},
  };
  for (const auto& bad : cases) {
    // The same file name is written again for each case, so an earlier failure must not be
    // remembered for its path.
    content.Write(bad.file, bad.text);
    EXPECT_THAT([&] { Sprite::Load(content.Path() / bad.file); },
                testing::ThrowsMessage<ContentError>(HasSubstr(bad.reason)));
  }
}

}  // namespace
}  // namespace Testing
