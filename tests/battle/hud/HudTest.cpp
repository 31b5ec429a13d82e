/*
 * Plays short battles through touches, spawned dummies and kills, then reads what the player would
 * see: visible texts, enemy pointers, the camera's place and the saved tutorial flags. Changes to
 * the payload have to come before Start, and a frame or a wait must pass before a result is read.
 * Waits are chosen to fall between two expected changes on the screen, so altering a duration in
 * the HUD can break them.
 */
#include "../BattleTest.h"
#include "battle/abilities/ICharacterAbility.h"
#include "battle/camera/GameplayCamera.h"
#include "battle/hud/DamageNumbers.h"
#include "battle/hud/RobotPointers.h"
#include "battle/hud/TextMessages.h"
#include "battle/input/InputHandler.h"
#include "battle/level/Level.h"
#include "engine/core/Clock.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "shell/savefile/SaveFileService.h"

using namespace Engine;
using namespace Feature::Gameplay;
using namespace Testing;

namespace {

class Hud : public BattleTest {
 protected:
  Camera& View() const { return *context->MainCamera()->GetCamera(); }
  Vector2 ViewCenter() const { return View().GetTransform().Position(); }
  auto& Progress() { return Service<Feature::SaveFile::SaveFileService>().SaveData().GameProgress; }
};

// An ability with a clock of its own: ready from the start, then busy for 2.2 seconds after each
// use. The count of uses tells whether a tap on the button really got through.
struct TimedAbility final : Object, ICharacterAbility {
  const std::shared_ptr<Sprite>& ButtonSprite() const override { return sprite; }
  bool IsReady(float& cooldown) const override {
    // The time left goes out through the reference even when it is negative, which means that the
    // ability is ready.
    cooldown = readyAt - Clock::Time();
    return cooldown <= 0;
  }
  bool Activate() override {
    ++uses;
    readyAt = Clock::Time() + 2.2f;
    return true;
  }

  std::shared_ptr<Sprite> sprite;
  float readyAt = 0;
  int uses = 0;
};

TEST_F(Hud, TheFirstFingerSteersTheHumanAndEndsTheHintForGood) {
  Start();
  Wait(1.5);
  const Vector2 start = Human().Position();
  InputFeed::TouchDown(0, {400, 300});
  RunFrame();
  InputFeed::TouchMove(0, {400, 600});
  // This tap lands elsewhere while the first touch is still held, and the direction must stay
  // straight up in spite of it.
  TapAt(*this, {900, 200});
  Wait(0.3);
  EXPECT_NEAR(context->GetInputHandler()->Direction().y, 1, 0.001);
  EXPECT_GT(Human().Position().y, start.y + 1);
  EXPECT_TRUE(Progress().TutorialJoystickPointerShown);

  // Five pixels to the left of where the touch began is a tiny pull, yet it has to come out as
  // 0.35 and not as a fraction near zero.
  InputFeed::TouchMove(0, {395, 300});
  Wait(0.3);
  EXPECT_NEAR(context->GetInputHandler()->Direction().x, -0.35, 0.001) << "a nudge is stretched to the least input";
  InputFeed::TouchUp(0, {395, 300});
  Wait(0.3);
  EXPECT_EQ(context->GetInputHandler()->Direction(), Vector2::Zero());
}

TEST_F(Hud, WithoutTheHumanATouchBringsTheNoticeInsteadOfTheStick) {
  payload->Mode = Configs::GameMode::RadiationZone;
  // Without a description no human is spawned, so the touch has nobody to steer and the tutorial
  // flag must stay unset.
  payload->MainCharacterDescription.reset();
  Start();
  Wait(0.1);
  TapAt(*this, {200, 150});
  Wait(0.5);
  const char* notice = "Too much radiation for humans. Your robot has this.";
  EXPECT_TRUE(Shows(notice));
  EXPECT_FALSE(Progress().TutorialJoystickPointerShown);
  Wait(2.5);
  EXPECT_FALSE(Shows(notice));
}

TEST_F(Hud, AnAbilityButtonCountsItsCooldownDownAndAFourthAbilityGetsNone) {
  Start();
  TimedAbility abilities[4];
  for (TimedAbility& ability : abilities) context->GetInputHandler()->AddAbilityButton(ability);
  // The fourth ability is refused with a logged error. Taking the errors here also checks that
  // there was exactly one.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Not enough ability buttons.")));
  Wait(0.1);

  ASSERT_TRUE(Tap(*this, "Ability1"));
  EXPECT_TRUE(Progress().TutorialAbilityPointerShown);
  // The label rounds the remaining time up: about 2.2 shows "3", 1.3 shows "2" and 0.4 shows "1".
  // The taps in between fall within the cooldown, so the use count stays at 1.
  for (const char* seconds : {"3", "2", "1"}) {
    EXPECT_THAT(VisibleTexts(), testing::ElementsAre(seconds));
    (void)Tap(*this, "Ability1");
    Wait(0.9);
  }
  EXPECT_THAT(VisibleTexts(), testing::IsEmpty());
  EXPECT_EQ(abilities[0].uses, 1);
}

TEST_F(Hud, DamageIsRoundedToEvenAndMessagesWaitTheirTurn) {
  Start();
  Wait(0.5);
  // Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. The 0.4 rounds to 0 and
  // shows no number.
  for (const float damage : {0.4f, 2.5f, 3.5f}) context->GetDamageNumbers()->ShowDamageNumber(damage, ViewCenter());
  RunFrame();
  EXPECT_THAT(VisibleTexts(), testing::ElementsAre("2", "4"));

  for (const char* message : {"FIRST", "SECOND"}) context->GetTextMessages()->ShowMessage(message);
  Wait(1);
  EXPECT_THAT(VisibleTexts(), testing::ElementsAre("FIRST"));
  Wait(1.5);
  EXPECT_THAT(VisibleTexts(), testing::ElementsAre("SECOND"));
}

TEST_F(Hud, OnlyLivingEnemiesOutOfSightHavePointers) {
  Start();
  Wait(2);
  // The viewport ends at 1, so this dummy's position is only just past the edge and earns no
  // pointer, while the one at 1.07 does.
  SpawnDummy(View().ViewportToWorldPoint({1.04f, 0.5f}));
  Character& far = SpawnDummy(View().ViewportToWorldPoint({1.07f, 0.7f}));
  RunFrame();
  const auto pointers = Scene::Current().FindAll<RobotPointer>();
  ASSERT_EQ(pointers.size(), 1u);
  EXPECT_NEAR(View().WorldToViewportPoint(pointers[0]->GetTransform().Position()).x,
              0.5 + 0.5 * pointers[0]->OffsetPosition.x, 0.001);

  Kill(far);
  RunFrame();
  EXPECT_THAT(Scene::Current().FindAll<RobotPointer>(), testing::IsEmpty());
}

TEST_F(Hud, TheCameraStaysInTheLevelSurvivesAStoppedClockAndTurnsToTheRobot) {
  Start();
  const Level& level = *context->GetLevel();
  Human().GetTransform().SetPosition(level.BottomLeft() + Vector2{1, 1.5f});
  Robot().GetTransform().SetPosition(level.TopRight() - Vector2{1, 1.5f});
  Wait(3);
  // The view may reach 2 units past the level's side, and the human in the corner pulls it right
  // up to that limit.
  EXPECT_NEAR(ViewCenter().x - View().ViewSize().x / 2, level.BottomLeft().x - 2, 0.01);

  const Vector2 before = ViewCenter();
  // A frame of zero length must not move the camera at all. Had a division by the frame time
  // produced NaN, the comparison would fail too.
  RunFrame(0);
  EXPECT_EQ(ViewCenter(), before);

  Kill(Human());
  Wait(3);
  EXPECT_NEAR(ViewCenter().x + View().ViewSize().x / 2, level.TopRight().x + 2, 0.01);
  EXPECT_EQ(View().GetTransform().Rotation(), 0) << "the death's shake is over";
}

}  // namespace
