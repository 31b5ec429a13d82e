/*
 * Loads a showcase of the shared interface templates and operates it with simulated touches and
 * keys. The fixture spawns the screen and runs one frame before each test; the tests then find
 * controls by path or by text and check their values, the visible texts or the drawn pixels.
 */
#include <fstream>
#include <sstream>

#include "engine/input/InputFeed.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "framework/FrameworkTypes.h"
#include "support/EngineTest.h"
#include "support/Interface.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::Contains;

/// The shared templates, all on one screen.
class KitTest : public EngineTest {
 protected:
  KitTest() : EngineTest({.registerTypes = Cogspire::RegisterFrameworkTypes}) {
    std::stringstream json;
    // The buffer belongs to a temporary stream that lives only until the end of this statement, so
    // the copy has to be made within it.
    json << std::ifstream(HostOptions::ShippedContent() / "../tests/framework/ui/Showcase.json").rdbuf();
    _screen = Spawn(json.str());
    RunFrame();
  }

  template <typename T>
  Ref<T> At(std::string_view path) {
    return _screen->Find(path)->GetComponent<T>();
  }
  Vector2 PointOf(std::string_view path, Vector2 local = {}) { return At<Transform>(path)->TransformPoint(local); }

  Ref<SceneObject> _screen;
};

TEST_F(KitTest, ButtonsWearTheirColoursAndDarkenUnderAFinger) {
  const auto faceOf = [this](std::string_view path) {
    const Vector2 point = PointOf(path, {-130, -10});
    const Bitmap frame = Graphics::Current().CaptureFrame();
    // Rows of the picture count from the top while y counts from the bottom: in a picture 100
    // high, y = 30 is row 70. The point must lie inside the picture, with y at least 1.
    const Pixel pixel =
        frame.pixels[(frame.height - static_cast<int>(point.y)) * frame.width + static_cast<int>(point.x)];
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
  };
  EXPECT_EQ(faceOf("Play"), 0xffb52e);
  EXPECT_EQ(faceOf("Locked"), 0x59638a);
  InputFeed::TouchDown(0, PointOf("Play"));
  RunFrame();
  // Red is the highest byte, so this holds exactly when red has fallen below 0xe0, from 0xff
  // before the touch.
  EXPECT_LT(faceOf("Play"), 0xe00000);
}

TEST_F(KitTest, APopupCoversTheButtonsBehindIt) {
  Spawn(R"({"base": "PopupFrame"})", _screen);
  EXPECT_FALSE(Tap(*this, "PLAY"));
  EXPECT_TRUE(Tap(*this, "Background"));
  // Close can still be tapped after the background, so a tap on the background does not remove the
  // popup.
  EXPECT_TRUE(Tap(*this, "Close"));
}

TEST_F(KitTest, TheDropdownOpensOverTheScreenAndClosesOnAChoiceOrBesideIt) {
  ASSERT_TRUE(Tap(*this, "Fixed"));
  EXPECT_FALSE(Tap(*this, "PLAY"));
  ASSERT_TRUE(Tap(*this, "dynamic"));
  EXPECT_EQ(At<Dropdown>("Mode")->Value(), 2);

  ASSERT_TRUE(Tap(*this, "Dynamic"));
  TapAt(*this, PointOf("Play"));
  // This choice is not the selected one, so it is visible only while the list is open.
  EXPECT_THAT(VisibleTexts(), testing::Not(Contains("Floating")));
}

TEST_F(KitTest, ASliderFollowsTheFingerButABarDoesNot) {
  for (const auto path : {"Volume", "Progress"}) Drag(*this, PointOf(path), PointOf(path, {900, 0}));
  EXPECT_EQ(At<Slider>("Volume")->Value(), 1);
  // The same drag that takes the slider to its end must leave the bar at its value.
  EXPECT_EQ(At<Slider>("Progress")->Value(), 0.6f);
  EXPECT_NEAR(At<RectTransform>("Progress/Track/Fill")->Size().x, 0.6f * At<RectTransform>("Progress/Track")->Size().x,
              0.01f);
}

TEST_F(KitTest, TheTextFieldEditsWholeCharactersWhileItHasTheFocus) {
  const auto field = At<InputField>("Name");
  std::vector<std::string> submitted;
  field->OnSubmit.Subscribe(field.Get(), [&](std::string text) { submitted.push_back(text); });

  TypeText(*this, "unheard");
  ASSERT_TRUE(Tap(*this, "Say something"));
  TypeText(*this, "né€\n!");
  // From "né€!" with the caret at the end, Left and Backspace remove the three bytes of the euro
  // sign together. At the start Backspace does nothing, and Delete takes the n, which leaves "é!".
  for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete}) PressKey(*this, key);
  TypeText(*this, "<color=#f00>");
  // The tag is shown as typed instead of colouring the text.
  EXPECT_THAT(VisibleTexts(), Contains("<color=#f00>é!"));
  PressKey(*this, Key::Return);
  PressKey(*this, Key::Return);
  // Neither the typed line break nor the second Return submits anything.
  EXPECT_THAT(submitted, testing::ElementsAre("<color=#f00>é!"));

  field->SetText("");
  ASSERT_TRUE(Tap(*this, "Name"));
  TypeText(*this, std::string(300, 'w'));
  EXPECT_EQ(field->GetText().size(), 200u);
  // The 200 letters that are kept must not push the caret out of the visible window.
  EXPECT_TRUE(At<RectTransform>("Name/Window")->ContainsScreenPoint(PointOf("Name/Window/Label/Caret"), nullptr));
  ASSERT_TRUE(Tap(*this, "PLAY"));
  EXPECT_FALSE(field->IsFocused());
}

}  // namespace

}  // namespace Engine
