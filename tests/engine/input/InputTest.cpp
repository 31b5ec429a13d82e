/*
 * Feeds raw mouse, finger and key events between frames and checks what Input shows in the frame
 * after. The feed may get several events before a frame runs, so the tests look at how these are
 * spread over frames, merged or cancelled.
 */
#include "engine/input/Input.h"

#include "engine/core/Errors.h"
#include "engine/input/InputFeed.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

struct InputTest : Testing::EngineTest {
  // Runs one frame and gives the phases in the order of the touches, so an empty list means that
  // no finger is down.
  std::vector<TouchPhase> NextFramePhases() {
    RunFrame();
    std::vector<TouchPhase> phases;
    for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
    return phases;
  }
};

TEST_F(InputTest, ADoubleClickBetweenTwoFramesLosesNoPhase) {
  InputFeed::MouseMove({1, 1});  // Hovering is no touch.
  for (int click = 0; click < 2; ++click) {
    InputFeed::MouseDown(MouseButton::Primary, {10, 20});
    InputFeed::MouseUp(MouseButton::Primary, {12, 20});
  }
  // All four events were fed before the first frame, yet each phase gets a frame to itself;
  // merging them would hide a click.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
    ASSERT_EQ(NextFramePhases(), std::vector{phase});
    EXPECT_EQ(Input::Touches()[0].position.x, phase == TouchPhase::Began ? 10 : 12);
    EXPECT_EQ(Input::GetMouseButtonDown(MouseButton::Primary), phase == TouchPhase::Began);
  }
  // An ended touch is gone one frame later.
  EXPECT_TRUE(NextFramePhases().empty());
}

TEST_F(InputTest, FingersMoveOnTheirOwnAndAreCanceledWithTheFocus) {
  InputFeed::TouchDown(0, {0, 0});
  InputFeed::TouchDown(1, {50, 50});
  InputFeed::KeyDown(Key::A);
  RunFrame();
  InputFeed::TouchMove(1, {55, 50});
  InputFeed::TouchMove(1, {60, 50});
  ASSERT_EQ(NextFramePhases(), (std::vector{TouchPhase::Stationary, TouchPhase::Moved}));
  // Two moves before one frame add up: from 50 by way of 55 to 60.
  EXPECT_EQ(Input::Touches()[1].delta.x, 10);
  // The A key is held and pulls the axis to its negative end.
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1);

  InputFeed::ReleaseAll();
  // Releasing does not drop the touches silently: they are seen for one more frame as cancelled,
  // while the key is let go as well.
  EXPECT_EQ(NextFramePhases(), (std::vector{TouchPhase::Canceled, TouchPhase::Canceled}));
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
  EXPECT_THROW(Input::GetAxis("Sideways"), ArgumentError);
}

TEST_F(InputTest, AutoRepeatTypesButDoesNotPressAgain) {
  InputFeed::KeyDown(Key::Backspace);
  RunFrame();
  EXPECT_TRUE(Input::GetKeyDown(Key::Backspace));
  // A second press with no release between is how auto-repeat arrives.
  InputFeed::KeyDown(Key::Backspace);
  RunFrame();
  EXPECT_FALSE(Input::GetKeyDown(Key::Backspace));
  // Only the repeat is listed here; the keystroke of the frame before is gone.
  EXPECT_EQ(Input::Keystrokes().size(), 1u);
}

TEST(Key, NamedKeysCarryTheirSdlCodes) {
  const std::pair<const char*, Key> cases[] = {{"escape", Key::Escape},
                                               {"Z", Key::Z},
                                               {"Up", Key::Up},
                                               {"Home", Key::Home},
                                               {"End", Key::End},
                                               {"Left Alt", Key::LeftAlt},
                                               {"Right Alt", Key::RightAlt},
                                               {"Keypad Enter", Key::KeypadEnter}};
  // The lower-case first name shows that case does not matter.
  for (const auto& [name, key] : cases) EXPECT_EQ(KeyFromName(name), key) << name;
  EXPECT_FALSE(KeyFromName("Any"));
}

}  // namespace
}  // namespace Engine
