/*
 * Spawns small widgets from JSON, changes their state, value or surroundings, and checks what they
 * show. Several tests run a sequence on one widget, where each expectation depends on the steps
 * before it. Where a widget reacts over time, the helper lambdas run frames or wait before they
 * read its look.
 */
#include "engine/render/Screen.h"
#include "framework/FrameworkTypes.h"
#include "framework/safearea/CanvasChangeDetector.h"
#include "framework/ui/AnimatedNumber.h"
#include "framework/ui/ButtonFeedbacks.h"
#include "framework/ui/RectTransformScaler.h"
#include "framework/ui/UIGradient.h"
#include "framework/ui/UIStateActivator.h"
#include "support/EngineTest.h"

namespace Common::UI {
namespace {

using namespace Engine;
using namespace QuillfenModules::UIGoodies;
using QuillfenModules::SafeArea::CanvasChangeDetector;

struct WidgetsTest : Testing::EngineTest {
  WidgetsTest() : EngineTest({.registerTypes = Cogspire::RegisterFrameworkTypes}) {}
};

TEST_F(WidgetsTest, StatesShowTheirObjectsOverTheDefaultStatesColours) {
  const auto widget = Spawn(R"({"rect": {}, "Image": {}, "UIStateActivator": {"_uiStates": [
        {"ObjectsToShow": ["D"], "ColorsToChange": [{"Image": ".", "Color": "ink"}]},
        {"StateId": "A", "ObjectsToShow": ["A", "S"], "ColorsToChange": [{"Image": ".", "Color": "gain"}]},
        {"StateId": "B", "ObjectsToShow": ["B", "S"]}]},
      "children": {"D": {}, "A": {"active": false}, "B": {"active": false}, "S": {"active": false}}})");
  const auto states = widget->GetComponent<UIStateActivator>();
  const auto look = [&] {
    std::string shown;
    // Reads each child's own flag, which can still be told apart when the widget itself is hidden,
    // as at the end of this test.
    for (const auto& child : widget->Children()) shown += child->IsActiveSelf() ? child->Name() : "";
    return std::tuple(states->CurrentStateId(), shown, widget->GetComponent<Image>()->GetColor());
  };
  const struct {
    // An unknown name leaves state A in place. B names no colour, so the image goes back to the
    // default state's ink instead of keeping A's gain.
    const char *written, *current, *shown, *color;
  } steps[] = {
      {"A", "A", "AS", "gain"}, {"Unknown", "A", "AS", "gain"}, {"B", "B", "BS", "ink"}, {"A", "A", "AS", "gain"}};
  for (const auto& [written, current, shown, color] : steps) {
    states->SetCurrentStateId(written);
    EXPECT_THAT(look(), testing::FieldsAre(current, shown, *Color::Parse(color))) << written;
  }
  widget->SetActive(false);
  // Hiding the widget puts it back into its default state.
  EXPECT_THAT(look(), testing::FieldsAre("Default", "D", *Color::Parse("ink")));
}

TEST_F(WidgetsTest, ANumberCountsFromWhatItShowsWithAnArrowAndASound) {
  const auto object = Spawn(R"({"base": "CountingNumber"})");
  const auto number = object->GetComponent<AnimatedNumber>();
  const auto lookAfter = [&](double seconds) {
    Wait(seconds);
    return std::tuple(std::stoi(object->GetComponent<Text>()->GetText()), object->Find("Up")->IsActiveSelf(),
                      object->Find("Down")->IsActiveSelf(), object->GetComponent<FeedbackPlayer>()->IsPlaying());
  };
  using testing::FieldsAre;
  number->SetValue(50);
  // The first value appears at once, without an arrow or a sound.
  EXPECT_THAT(lookAfter(0), FieldsAre(50, false, false, false));
  number->SetValue(90);
  // After half a second the count has gone three quarters of the way: 50 + 0.75 * 40 = 80.
  EXPECT_THAT(lookAfter(0.5), FieldsAre(80, true, false, true));
  number->SetValue(0);
  // The new count starts from the 80 on show, not from the target of 90: 80 - 0.75 * 80 = 20.
  EXPECT_THAT(lookAfter(0.5), FieldsAre(20, false, true, true));
  EXPECT_THAT(lookAfter(0.6), FieldsAre(0, false, false, false));
  number->SetValue(10);
  number->ForceSetValue(7);
  // Forcing a value ends the count towards 10 that had just begun, along with its arrow and sound.
  EXPECT_THAT(lookAfter(0.5), FieldsAre(7, false, false, false));
}

TEST_F(WidgetsTest, ButtonFeedbacksFollowAnAcceptedPressAndAreUndoneWhenHidden) {
  const auto object = Spawn(R"({"rect": {}, "Button": {"interactable": false},
      "ButtonFeedbacks": {"_onPressedFeedback": "P", "_onReleasedFeedback": "R", "_onClickedFeedback": "C"},
      "children": {"P": {"FeedbackPlayer": {"clip": {"tracks": {"scale": [[0, 1], [1, 0]]}}}},
                   "R": {"FeedbackPlayer": {"clip": {"tracks": {"scale": [[0, 1], [1, 0]]}}}},
                   "C": {"FeedbackPlayer": {"clip": {"tracks": {"scale": [[0, 1], [1, 0]]}}}}}})");
  const auto feedbacks = object->GetComponent<ButtonFeedbacks>();
  const auto playingAfter = [&](void (ButtonFeedbacks::*event)(const PointerEvent&)) {
    (*feedbacks.*event)({});
    RunFrames(2);
    std::string names;
    for (const auto& player : object->GetComponentsInChildren<FeedbackPlayer>()) {
      if (player->IsPlaying()) names += player->Name();
    }
    return names;
  };
  // While the button is not interactable, none of the three events may start a feedback.
  EXPECT_EQ(playingAfter(&ButtonFeedbacks::OnPointerDown), "");
  EXPECT_EQ(playingAfter(&ButtonFeedbacks::OnPointerUp), "");
  EXPECT_EQ(playingAfter(&ButtonFeedbacks::OnPointerClick), "");
  object->GetComponent<Button>()->SetInteractable(true);
  EXPECT_EQ(playingAfter(&ButtonFeedbacks::OnPointerDown), "P");
  // The release also stops the pressed feedback. The click that follows stops nothing, so R is
  // still playing beside C.
  EXPECT_EQ(playingAfter(&ButtonFeedbacks::OnPointerUp), "R");
  EXPECT_EQ(playingAfter(&ButtonFeedbacks::OnPointerClick), "RC");

  const Transform& pressed = object->Find("P")->GetTransform();
  // The stopped feedback has left its object shrunk. Without that, the check after hiding would
  // pass even if nothing were restored.
  ASSERT_LT(pressed.LocalScale().x, 1);
  object->SetActive(false);
  EXPECT_EQ(pressed.LocalScale().x, 1);
}

TEST_F(WidgetsTest, AGradientMixesItsCornersAndBlendsWithTheVertices) {
  const auto object = Spawn(R"({"rect": {}, "Image": {}, "UIGradient": {"m_topLeftColor": "#ff0000"}})");
  const auto gradient = object->GetComponent<UIGradient>();
  const auto topRight = [&] { return object->GetComponent<Image>()->GetMesh().vertices[2].color; };
  EXPECT_EQ(topRight(), Color32());
  gradient->SetTopRightColor({0, 0, 255});
  // No frame is run in between, so the new colour must be in the mesh as soon as it is asked for.
  EXPECT_EQ(topRight(), (Color32{0, 0, 255}));

  Mesh mesh;
  mesh.AddRect({0, 0, 2, 2});
  mesh.AddVertex({1, 1});
  gradient->ModifyMesh(mesh);
  // The vertex in the middle gets a quarter of each corner: red, blue and two white ones. Red is
  // (255 + 0 + 255 + 255) / 4 = 191, and green is 510 / 4 = 127.5, which is cut to 127.
  EXPECT_EQ(mesh.vertices[4].color, (Color32{191, 127, 191}));
  mesh.Clear();
  mesh.AddRect({0, 0, 0, 2});
  gradient->ModifyMesh(mesh);
  // Vertex 2 is a top corner, so it takes the red of the top left one, with no division by the
  // width of 0.
  EXPECT_EQ(mesh.vertices[2].color, (Color32{255, 0, 0})) << "without a width, everything is at the left";

  // Multiplying treats 255 as one, so 100 * 100 / 255 gives 39. Adding stops at 255, where 200 +
  // 100 would be 300.
  EXPECT_EQ(UIGradient::ApplyMultiply({255, 255, 100, 128}, {255, 0, 100}), (Color32{255, 0, 39, 128}));
  EXPECT_EQ(UIGradient::ApplyAdditive({200, 200, 200}, {100, 0, 255}), (Color32{255, 200, 255}));
}

TEST_F(WidgetsTest, AScaledRectangleStillCoversItsParent) {
  const auto scaler = Spawn(R"({"rect": {}, "RectTransformScaler": {}})", Spawn(R"({"rect": {"size": [300, 200]}})"));
  // At 0.5 the corner must lie at (300, 200) in the rectangle's own units to land on the parent's
  // (150, 100). Zero comes before 2 to show that the widget recovers from it.
  for (const float scale : {0.5f, 0.0f, 2.0f}) {
    scaler->GetComponent<RectTransformScaler>()->SetScale(scale);
    const RectTransform& rect = *RectTransform::Of(*scaler);
    EXPECT_EQ(rect.TransformPoint(rect.GetRect().Max()), (scale > 0 ? Vector2{150, 100} : Vector2{}));
  }
}

TEST_F(WidgetsTest, ASafeAreaFindsItsCanvasLateFollowsTheScreenAndIgnoresAScaleOfZero) {
  Screen::SetSize(1080, 2400);
  // The area is wider than the screen, which would make the right margin negative; the inset
  // expected there is 0.
  Screen::SetSafeArea({0, 96, 1200, 2208});
  const auto canvas = Spawn(R"({"rect": {}, "Canvas": {"referenceSize": 540}})");
  const auto panel =
      Spawn(R"({"base": "SafeArea", "SafeAreaContainer": {"m_minLeftMargin": 20, "m_addLeftMargin": 10}})");
  const auto unticked = Spawn(R"({"rect": {}, "SafeAreaContainer": {"m_minTopMargin": 20}})", canvas);
  const auto insets = [this](Ref<SceneObject> object) {
    RunFrames(2);
    const RectTransform& rect = *RectTransform::Of(*object);
    // The order is left, right, bottom, top. The upper offsets are negated so that an inset counts
    // as positive on every side.
    return std::array{rect.OffsetMin().x, -rect.OffsetMax().x, rect.OffsetMin().y, -rect.OffsetMax().y};
  };
  EXPECT_THAT(insets(unticked), testing::Each(0));
  panel->SetParent(canvas, Keep::LocalPose);
  // The canvas has two pixels to a unit, 1080 / 540, so 96 pixels become 48 at the bottom and top.
  // On the left the minimum of 20 replaces 0, and 10 is added to it.
  EXPECT_THAT(insets(panel), testing::ElementsAre(30, 0, 48, 48));

  Screen::SetSize(2400, 1080);
  Screen::SetSafeArea({96, 0, 2208, 1080});
  // On its side the screen has 48 units at the left, more than the minimum of 20, so the result is
  // 48 + 10 = 58.
  EXPECT_THAT(insets(panel), testing::ElementsAre(58, 48, 0, 0));

  canvas->GetComponent<Canvas>()->SetEnabled(false);
  canvas->GetTransform().SetLocalScale({});
  // Pixels cannot be converted with a scale of 0, so the last insets have to stay.
  EXPECT_THAT(insets(panel), testing::ElementsAre(58, 48, 0, 0));
}

TEST_F(WidgetsTest, SmallChangesOfACanvasAddUp) {
  const auto canvas = Spawn(R"({"rect": {}, "Canvas": {"space": "World"}})")->GetComponent<Canvas>();
  int changes = 0;
  CanvasChangeDetector::GetDetector(*canvas)->OnChanged.Subscribe(canvas.Get(), [&] { ++changes; });
  // The width is compared with the last one announced: 100.5 is too close to 100 to count, while
  // 101.1 is 1.1 away from it, though only 0.6 from the step before.
  for (const auto& [width, expected] : {std::pair{100.0f, 1}, {100.5f, 1}, {101.1f, 2}}) {
    RectTransform::Of(*canvas).SetSize({width, 100});
    RunFrame();
    EXPECT_EQ(changes, expected) << width;
  }
}

}  // namespace

}  // namespace Common::UI
