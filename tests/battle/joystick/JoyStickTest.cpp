/*
 * Drives a joystick with a simulated finger and checks its direction, the place of its base, and
 * the recording and playback of its input. The fixture builds a canvas with the stick, and the
 * tests change the stick's behaviour through the settings object they share with it. Recorded
 * input travels from frames to a text file and back through Import, after which Player mode feeds
 * it to the stick one entry per frame.
 */
#include "battle/BattleTypes.h"
#include "battle/joystick/JoyStick.h"
#include "engine/core/Enum.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Quillfen::Joystick;
using namespace Testing;

namespace {

using Mode = JoyStickSettings::JoyStickMode;
using Type = JoyStickSettings::JoyStickType;

class Stick : public EngineTest {
 protected:
  static constexpr Vector2 kRest{640, 360};

  Stick() : EngineTest({.registerTypes = Cogspire::RegisterBattleTypes}) {
    Spawn(R"({"base": "EventSystem"})");
    stick =
        Spawn(R"({"rect": {}, "Canvas": {}, "children": {"Stick": {"rect": {"anchor": "Stretch"}, "RaycastTarget": {},
      "JoyStick": {"m_joyStickSettings": {"m_radius": 90, "m_speed": 25}, "m_joyStickBackground": "./Base", "m_joyStickHandler": "./Base/Handle"},
      "children": {"Base": {"rect": {}, "Image": {}, "children": {"Handle": {"rect": {}, "Image": {}}}}}}}})")
            ->GetComponentInChildren<JoyStick>();
    settings = stick->Settings();
    RunFrame();
  }

  // The frame between press and move lets the stick see the press at its own place first. The
  // finger is still down on return, so a caller that needs it lifted must send the TouchUp.
  void HoldAt(Vector2 from, Vector2 to) {
    InputFeed::TouchDown(0, from);
    RunFrame();
    InputFeed::TouchMove(0, to);
    Wait(1);
  }

  // Puts a new input object into the settings, so references to the frames of the previous one
  // must not be used afterwards.
  void Import(std::string text) {
    settings->Input = std::make_shared<JoyStickInput>();
    settings->Input->SetImportTextAsset(std::make_shared<TextAsset>());
    settings->Input->ImportTextAsset()->text = std::move(text);
    settings->Input->Import();
  }

  Ref<JoyStick> stick;
  std::shared_ptr<JoyStickSettings> settings;
};

TEST_F(Stick, EachTypeMovesItsBaseInItsOwnWay) {
  // The rim lies 60 pixels out on this screen.
  const struct {
    Type type;
    float baseWhileHeld;
    float baseAfterwards;
  } cases[] = {{Type::Fixed, 640, 640}, {Type::Floating, 700, 640}, {Type::Dynamic, 940, 940}};
  for (const auto& [type, baseWhileHeld, baseAfterwards] : cases) {
    SCOPED_TRACE(EnumName(type));
    settings->Type = type;
    const Image& base = *settings->Background->GetComponent<Image>();
    HoldAt({700, kRest.y}, {1000, kRest.y});
    EXPECT_NEAR(stick->Horizontal(), 1, 0.01);
    EXPECT_NEAR(settings->Background->Position().x, baseWhileHeld, 1);
    EXPECT_TRUE(base.IsEnabled());

    InputFeed::TouchUp(0, {1000, kRest.y});
    Wait(1);
    EXPECT_NEAR(stick->Direction().Length(), 0, 0.001);
    EXPECT_NEAR(settings->Background->Position().x, baseAfterwards, 1);
    EXPECT_EQ(base.IsEnabled(), type == Type::Fixed);
  }
}

TEST_F(Stick, ARecordingSurvivesItsTextAndPlaysBack) {
  settings->Mode = Mode::Recorder;
  // The key goes down before the first recorded frame, so frame 0 holds it as newly pressed and
  // only frame 1 as held.
  InputFeed::KeyDown(Key::A);
  HoldAt(kRest, kRest + Vector2{30, -40});
  // This has to be a copy, because Import below replaces the input object. No frame runs between
  // here and the export, so the two sizes can be compared.
  auto recorded = settings->Input->FramesInputs();

  EXPECT_THROW(settings->Input->Export(), IoError) << "the folder is not there";
  const auto folder = DataFolder() / "Quillfen.JoyStick/Records";
  std::filesystem::create_directories(folder);
  settings->Input->Export();
  Import(TextAsset::Load(folder / "JoyStickInput.txt")->text);
  ASSERT_EQ(settings->Input->FramesInputs().size(), recorded.size());
  EXPECT_TRUE(settings->Input->GetFrameInput(0)->GetKeyDown(Key::A));
  EXPECT_FALSE(settings->Input->GetFrameInput(0)->GetKey(Key::A));
  EXPECT_TRUE(settings->Input->GetFrameInput(1)->GetKey(Key::A));

  settings->Mode = Mode::Player;
  for (auto& frame : recorded) {
    RunFrame();
    ASSERT_TRUE(Approximately(stick->Direction(), frame.AnchoredPosition()));
  }
  // The finger was never lifted, but in Player mode moving it changes nothing, and the last
  // recorded position stays in force.
  InputFeed::TouchMove(0, {0, 0});
  Wait(0.5);
  EXPECT_TRUE(Approximately(stick->Direction(), recorded.back().AnchoredPosition()));
}

TEST_F(Stick, ImportForgivesPositionsButNotKeys) {
  // Fields are split by semicolons and key codes by a double colon. The decimal comma in the
  // second line spoils its position, which becomes zero as a whole, and the final newline yields a
  // third, empty frame.
  Import("0.5;-1;32::97;;\n0,5;1\n");
  auto& frames = settings->Input->FramesInputs();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0].AnchoredPosition(), (Vector2{0.5f, -1}));
  EXPECT_THAT(frames[0].KeyCodesDown(), testing::ElementsAre(Key::Space, Key::A));
  EXPECT_EQ(frames[1].AnchoredPosition(), Vector2::Zero());

  EXPECT_THROW(Import("0;0\n0;0;x"), FormatError);
  // The first line was already stored when the second one failed on its key, so one frame remains.
  EXPECT_EQ(settings->Input->FramesInputs().size(), 1u);

  settings->Input->SetImportTextAsset(nullptr);
  EXPECT_THROW(settings->Input->Import(), NullReferenceError);
  // The old frames are dropped before the text is touched, so even a failed import without a text
  // leaves none behind.
  EXPECT_THAT(settings->Input->FramesInputs(), testing::IsEmpty());
}

TEST_F(Stick, AnImportedRecordingPlaysOnlyWhereAFingerCouldReach) {
  Import("nan;0\n0;inf\n3;4\n");
  EXPECT_EQ(settings->Input->GetFrameInput(0)->AnchoredPosition(), Vector2::Zero());
  EXPECT_EQ(settings->Input->GetFrameInput(1)->AnchoredPosition(), Vector2::Zero());

  settings->Mode = Mode::Player;
  // Three frames end exactly on the third entry. Its length is 5, so the stick shortens 3;4 to 0.6
  // and 0.8.
  RunFrames(3);
  EXPECT_TRUE(Approximately(stick->Direction(), Vector2{0.6f, 0.8f}));
}

}  // namespace
