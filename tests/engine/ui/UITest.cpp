/*
 * Drives the interface with simulated fingers and checks where rectangles land, which object takes
 * a touch, when a button clicks, and what scrolling, filled images and masks produce. Tests spawn
 * objects from JSON under the fixture's canvas, queue touches through InputFeed and run frames to
 * have them handled. Clicks of the buttons given to CountClicks add up in one counter, so a test
 * that loops over cases has to reset it or expect the sum.
 */
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchGuard.h"
#include "support/EngineTest.h"
#include "support/Interface.h"

namespace Engine {
namespace {

using Testing::Drag;
using testing::FloatNear;
using Testing::TapAt;

constexpr Vector2 kMiddle{960, 540};

class UITest : public Testing::EngineTest {
 protected:
  UITest() {
    // At this size one unit of the canvas is one pixel, so the numbers in the JSON can be compared
    // directly with screen positions.
    Screen::SetSize(1920, 1080);
    _canvas = Spawn(R"({"rect": {}, "Canvas": {}, "EventSystem": {}})");
  }

  Ref<SceneObject> Add(std::string_view json) { return Spawn(json, _canvas); }
  // Takes the first button on the object or below it, so a whole view can be passed in as well as
  // a button.
  Ref<Button> CountClicks(Ref<SceneObject> object) {
    const Ref<Button> button = object->GetComponentInChildren<Button>();
    button->OnClick.Subscribe(button.Get(), [this] { ++_clicks; });
    return button;
  }

  static auto Near(Vector2 expected, float tolerance = 0.01f) {
    return testing::FieldsAre(FloatNear(expected.x, tolerance), FloatNear(expected.y, tolerance));
  }

  Ref<SceneObject> _canvas;
  int _clicks = 0;
};

TEST_F(UITest, AnchorsAndMarginsPlaceARectangle) {
  // A rectangle is 100 by 100 unless told otherwise. In the first case the centre moves from (960,
  // 540) to (970, 540), and half of 200 by 100 on either side gives (870, 490) to (1070, 590).
  // Four margins run left, top, right, bottom: 1, 2, 3, 4 leaves x from 1 to 1917 and y from 4 to
  // 1078. In the last case the pivot is the bottom right corner, so the rectangle hangs off the
  // left edge of the screen.
  const struct {
    const char* json;
    Vector2 min, max;
  } cases[] = {
      {R"({"rect": {"size": [200, 100], "position": [10, 0]}})", {870, 490}, {1070, 590}},
      {R"({"rect": {"anchor": "TopRight", "margin": 30}})", {1790, 950}, {1890, 1050}},
      {R"({"rect": {"anchor": "Stretch", "margin": [1, 2, 3, 4]}})", {1, 4}, {1917, 1078}},
      {R"({"rect": {"anchor": "StretchBottom", "size": [0, 90], "margin": [40, 10]}})", {40, 10}, {1880, 100}},
      {R"({"rect": {"anchor": "Left", "pivot": [1, 0]}})", {-100, 540}, {0, 640}},
  };
  for (const auto& [json, min, max] : cases) {
    const RectTransform& rect = *RectTransform::Of(*Add(json));
    EXPECT_THAT(rect.TransformPoint(rect.GetRect().Min()), Near(min)) << json;
    EXPECT_THAT(rect.TransformPoint(rect.GetRect().Max()), Near(max)) << json;
  }
}

TEST_F(UITest, TheLayoutGrowsWithTheScreensShapeInEverySpace) {
  const auto camera = Spawn(R"({"Camera": {}, "position": [7, 3], "rotation": 20})")->GetComponent<Camera>();
  const auto inView = Spawn(R"({"rect": {}, "Canvas": {"space": "Camera"}})")->GetComponent<Canvas>();
  inView->SetCamera(camera);
  const auto corner = CountClicks(Spawn(R"({"rect": {"anchor": "TopRight"}, "Button": {}})", inView));

  // The scale is the smaller of width / 1920 and height / 1080, so the layout does not shrink
  // below 1920 by 1080. For 1024 by 768 it is 0.533, and 768 / 0.533 makes the layout 1440 high;
  // for 2520 by 1080 it is 1, and the layout gets wider instead.
  const std::pair<Vector2Int, Vector2> cases[] = {{{1024, 768}, {1920, 1440}}, {{2520, 1080}, {2520, 1080}}};
  for (const auto& [screen, layout] : cases) {
    Screen::SetSize(screen.x, screen.y);
    // The button sits in the top right corner of a canvas seen through a moved and turned camera,
    // so the tap hits it only if the touch is taken through that camera.
    TapAt(*this, Screen::Size() - Vector2{20, 20});
    EXPECT_THAT(RectTransform::Of(*_canvas)->Size(), Near(layout));
    EXPECT_THAT(camera->WorldToScreenPoint(corner->GetTransform().Position()), Near(Screen::Size(), 0.1f));
  }
  EXPECT_EQ(_clicks, 2);
}

TEST_F(UITest, OnlyWhatIsInFrontAndUncutTakesATap) {
  // The number is how many clicks reach the button behind the cover. The first cover stops the
  // tap; the others are no target, have no size, let touches through, are switched off, are sorted
  // behind, or are cut away. In the last case the image is 4000 wide but its mask spans only x
  // from 0 to 100, far from the middle.
  const std::pair<const char*, int> covers[] = {
      {R"({"rect": {}, "Image": {}})", 0},
      {R"({"rect": {}, "Image": {"raycastTarget": false}})", 1},
      {R"({"rect": {}, "Image": {}, "scale": 0})", 1},
      {R"({"rect": {}, "Image": {}, "CanvasGroup": {"blocksRaycasts": false}})", 1},
      {R"({"rect": {}, "Image": {}, "Canvas": {"enabled": false}})", 1},
      {R"({"rect": {}, "Image": {}, "Canvas": {"overrideSorting": true, "sortingOrder": -1}})", 1},
      {R"({"rect": {"anchor": "Left"}, "RectMask": {}, "children": {"A": {"rect": {"size": 4000}, "Image": {}}}})", 1},
  };
  CountClicks(Add(R"({"rect": {}, "Button": {}})"));
  for (const auto& [json, clicks] : covers) {
    const auto cover = Add(json);
    TapAt(*this, kMiddle);
    EXPECT_EQ(std::exchange(_clicks, 0), clicks) << json;
    Destroy(cover);
    // Destruction waits for the end of a frame, and without this one the old cover would still lie
    // under the next tap.
    RunFrame();
  }
}

TEST_F(UITest, AButtonDoesNotFireIfItWasDisturbedUnderTheFinger) {
  const std::function<void(Button&)> disturbances[] = {
      [](Button& button) { Destroy(button.GetSceneObject()); },
      [](Button& button) { button.SetInteractable(false); },
      [](Button& button) { button.GetSceneObject().AddComponent<CanvasGroup>()->SetInteractable(false); },
      [](Button& button) {
        // The button now starts at x = 1410, so the finger at 960 comes up beside it.
        button.GetTransform().SetLocalPosition({500, 0});
      },
      [](Button&) { InputFeed::ReleaseAll(); },
      [](Button& button) {
        // The button ends up looking as it did before, but the press has to be forgotten.
        button.GetSceneObject().SetActive(false);
        button.GetSceneObject().SetActive(true);
      },
  };
  for (const auto& disturb : disturbances) {
    // Buttons from earlier rounds may still lie at the middle; the newest is in front and takes
    // the touch.
    const auto button = CountClicks(Add(R"({"rect": {}, "Button": {}})"));
    InputFeed::TouchDown(0, kMiddle);
    RunFrame();
    // Without a press first, the missing click at the end would prove nothing.
    ASSERT_TRUE(button->IsPressed());
    disturb(*button);
    RunFrame();
    InputFeed::TouchUp(0, kMiddle);
    RunFrames(2);
    EXPECT_EQ(_clicks, 0) << &disturb - disturbances;
  }
}

TEST_F(UITest, FingersPressOnTheirOwnButOnlyOneClicksInAFrame) {
  const auto left = CountClicks(Add(R"({"rect": {"anchor": "Left"}, "Button": {}})"));
  const auto middle = CountClicks(Add(R"({"rect": {}, "Button": {}})"));
  InputFeed::TouchDown(0, {50, 540});
  TapAt(*this, kMiddle);
  EXPECT_EQ(_clicks, 1);
  EXPECT_TRUE(left->IsPressed());

  InputFeed::TouchDown(1, kMiddle);
  RunFrame();
  // Both fingers come up over the button they pressed, in the same frame, and just one of the two
  // clicks counts: 1 from before plus 1.
  InputFeed::TouchUp(0, {50, 540});
  InputFeed::TouchUp(1, kMiddle);
  RunFrame();
  EXPECT_EQ(_clicks, 2);
  EXPECT_FALSE(left->IsPressed() || middle->IsPressed());
}

// Notes the pointer events that reach its object, in order. Placed beside a Button, it shows what
// the object was sent even when the button does not click.
struct Ear final : Component, IPointerHandler {
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }
  void OnPointerClick(const PointerEvent&) override { heard += "click "; }

  std::string heard;
};

TEST_F(UITest, AClickThatStopsTheInterfaceStillReachesEveryHandlerAndLetsGoOfTheOtherFingers) {
  const auto left = Add(R"({"rect": {"anchor": "Left"}, "Button": {}})")->GetComponent<Button>();
  const auto middle = CountClicks(Add(R"({"rect": {}, "Button": {}})"));
  const auto ear = middle->GetSceneObject().AddComponent<Ear>();
  // This switches the event system off in the middle of delivering the click. The Ear on the same
  // object must still get its "click", and the finger resting on the left button must be let go.
  middle->OnClick.Subscribe(middle.Get(), [this] { _canvas->GetComponent<EventSystem>()->SetEnabled(false); });

  InputFeed::TouchDown(0, {50, 540});
  TapAt(*this, kMiddle);
  EXPECT_EQ(_clicks, 1);
  EXPECT_EQ(ear->heard, "down up click ");
  EXPECT_FALSE(left->IsPressed());
}

TEST_F(UITest, AGuardStopsFingersAndAnswersNoneThatCameDownWhileItHeld) {
  using Step = std::function<void(UITest&, SceneObject&)>;
  const Step hold = [](UITest&, SceneObject& front) { TouchGuard::Hold(front, 0.25f); };
  const Step shut = [](UITest&, SceneObject& front) { TouchGuard::Shut(front); };
  const Step nothing = [](UITest&, SceneObject&) {};
  // The steps in before run ahead of the touch, whileDown runs between touch and release, and
  // heard is what the face of the guarded object receives. A finger that came down during a hold
  // gets no answer even if it lifts after the quarter second is over. A single frame of a full
  // second does not use up the hold. Shutting under a finger still delivers the "up" but no click,
  // and a later hold does not open what was shut.
  const struct {
    const char* name;
    std::vector<Step> before;
    Step whileDown;
    const char* heard;
  } cases[] = {
      {"free", {}, nothing, "down up click "},
      {"held", {hold}, nothing, ""},
      {"held, and lifted once it has opened", {hold}, [](UITest& test, SceneObject&) { test.Wait(0.5); }, ""},
      {"opened", {hold, [](UITest& test, SceneObject&) { test.Wait(0.3); }}, nothing, "down up click "},
      {"held from the first frame that shows it",
       {hold, [](UITest& test, SceneObject&) { test.RunFrame(1); }},
       nothing,
       ""},
      {"shut", {shut}, nothing, ""},
      {"shut under the finger", {}, shut, "down up "},
      {"shut, then held", {shut, hold, [](UITest& test, SceneObject&) { test.Wait(0.5); }}, nothing, ""},
  };
  // This button fills the screen behind the guarded object and would hear any touch that slipped
  // through.
  const auto behind = Add(R"({"rect": {"size": 4000}, "Button": {}})")->AddComponent<Ear>();
  for (const auto& [name, before, whileDown, heard] : cases) {
    const auto front = Add(R"({"rect": {"size": 400}, "children": {"Face": {"rect": {}, "Button": {}}}})");
    // The guard is set on the parent and the Ear on its child, so the test also shows that a guard
    // covers what lies below it.
    const auto ear = front->Child(0).AddComponent<Ear>();
    for (const Step& step : before) step(*this, *front);
    InputFeed::TouchDown(0, kMiddle);
    RunFrame();
    whileDown(*this, *front);
    InputFeed::TouchUp(0, kMiddle);
    RunFrame();
    EXPECT_EQ(ear->heard, heard) << name;
    EXPECT_EQ(std::exchange(behind->heard, ""), "") << name << ": a guarded object stops the finger";
    Destroy(front);
    RunFrame();
  }
}

TEST_F(UITest, ADragFromAButtonScrollsGlidesAndSpringsBackWithoutAClick) {
  const auto view = Add(R"({"rect": {"size": 600}, "ScrollView": {"content": "Content"}, "children": {
      "Content": {"rect": {"anchor": "StretchTop"}, "VerticalLayoutGroup": {"padding": 10, "spacing": 80, "fitContent": true}},
      "Content/A": {"rect": {"size": [600, 900]}, "Button": {}},
      "Content/Hidden": {"rect": {}, "active": false},
      "Content/B": {"rect": {"size": [600, 1000]}}}})");
  const auto content = view->GetComponent<ScrollView>()->Content();
  CountClicks(view);
  RunFrame();
  // 10 + 900 + 80 + 1000 + 10 = 2000: the hidden child adds neither height nor spacing.
  ASSERT_EQ(content->Size().y, 2000);

  Drag(*this, kMiddle, kMiddle + Vector2{3, 5});
  EXPECT_EQ(_clicks, 1) << "a slip is still a tap";
  Drag(*this, kMiddle, kMiddle + Vector2{40, 200});
  const float released = content->AnchoredPosition().y;
  // The content follows the finger's 200 units, less what it took to tell a drag from a tap.
  EXPECT_NEAR(released, 200, 25);
  Wait(3);
  EXPECT_GT(content->AnchoredPosition().y, released + 200);

  // The content is 2000 high in a view of 600, so it can rest between 0 and 1400. A pull of 3000
  // either way goes past an end and has to spring back to it.
  for (const auto& [pull, rest] : {std::pair{3000.0f, 1400.0f}, {-3000.0f, 0.0f}}) {
    Drag(*this, kMiddle, kMiddle + Vector2{0, pull});
    Wait(2);
    EXPECT_THAT(content->AnchoredPosition(), Near({0, rest}));
  }
  EXPECT_EQ(_clicks, 1);
}

TEST_F(UITest, AFilledImageCoversItsShareFromTheRightSide) {
  // The image is 100 by 100 around the origin, and fill names the direction in which it grows.
  // "Right" at 0.25 covers x from -50 to -25. "Clockwise" starts at the top centre: an eighth is
  // the triangle from there to the top right corner, with an area of 1250.
  const struct {
    const char* fill;
    float amount;
    Rect bounds;
  } cases[] = {
      {"Right", 0.25f, {-50, -50, 25, 100}},       {"Down", 0.1f, {-50, 40, 100, 10}},
      {"Clockwise", 0.125f, {0, 0, 50, 50}},       {"CounterClockwise", 0.5f, {-50, -50, 50, 100}},
      {"Clockwise", 0.875f, {-50, -50, 100, 100}},
  };
  for (const auto& [fill, amount, bounds] : cases) {
    const auto image = Add(std::string(R"({"rect": {}, "Image": {"fill": ")") + fill + "\"}}")->GetComponent<Image>();
    image->SetFillAmount(amount);
    const Mesh& mesh = image->GetMesh();
    float area = 0;
    // The rectangle starts as a point on the mesh, because starting at the origin would add the
    // origin to the bounds of shapes that don't touch it.
    Rect covered = Rect::FromCenter(mesh.vertices.at(0).position, {});
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
      const auto corner = [&](int k) { return mesh.vertices[mesh.triangles[i + k]].position; };
      area += std::abs(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
      for (const int k : {0, 1, 2}) covered = covered.Union(Rect::FromCenter(corner(k), {}));
    }
    // The bounds alone would miss holes and overlapping triangles; the summed area shows both.
    EXPECT_NEAR(area, amount * 100 * 100, 1) << fill;
    EXPECT_THAT(covered.Min(), Near(bounds.Min())) << fill;
    EXPECT_THAT(covered.Max(), Near(bounds.Max())) << fill;
  }
}

TEST_F(UITest, SpritesInAViewAreDrawnOnceAndCutWithTheCanvas) {
  // This camera sees far more than the coin, so it would draw the coin a second time if the view
  // did not keep it to itself.
  Spawn(R"({"Camera": {"orthographicSize": 2000}})");
  const auto view = Add(R"({"rect": {}, "RectMask": {}, "children": {"View": {"rect": {}, "RendererView": {}},
      "View/Coin": {"scale": 100, "SpriteRenderer": {"sprite": "art/ui/icons/Coin.svg"}}}})");
  RunFrame();
  // Two triangles are one sprite drawn once.
  EXPECT_EQ(Graphics::Current().BuildFrame().triangles, 2);
  view->Find("View")->GetTransform().SetLocalPosition({300, 0});
  EXPECT_EQ(Graphics::Current().BuildFrame().triangles, 0);
}

}  // namespace

}  // namespace Engine
