#include "../BattleTest.h"
#include "battle/camera/GameplayCamera.h"
#include "battle/hud/SlowMotionEffect.h"
#include "battle/level/Level.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"

using namespace Engine;
using namespace Feature::Gameplay;
using namespace Testing;

namespace {

/// Long enough for the camera to glide across the arena and come to rest.
constexpr double kSettling = 3;
/// The battle camera's `_maxOutOfBounds`: how far its view may reach past the level's side.
constexpr float kOverhang = 2;

class CameraTest : public BattleTest {
 protected:
  explicit CameraTest(HostSetup setup = {}) : BattleTest(std::move(setup)) { Start(); }

  Camera& View() const { return *context->MainCamera()->GetCamera(); }
  Vector2 Eye() const { return View().GetTransform().Position(); }
  const Level& Arena() const { return *context->GetLevel(); }

  /// The free places on the floor furthest to the left and to the right, and the one nearest the middle.
  Vector2 FloorAt(float side) const {
    const std::vector<Vector2> floor = Arena().FreePointsNearGround();
    return *std::ranges::min_element(floor, {}, [&](Vector2 place) { return std::abs(place.x - side * 100); });
  }
  static constexpr float kLeft = -1;
  static constexpr float kMiddle = 0;
  static constexpr float kRight = 1;

  /// A hijacked enemy, who fights for the player's side and stays where it is put.
  Character& SpawnTurncoat(Vector2 position) const {
    auto description = context->GetCapsulesSpawner()->CharacterDescriptions().at(0);
    description.Config.Movement.CanMove = false;
    description.Config.Skills = {};
    return *context->GetCharactersPool()->Spawn(description, position, Configs::CharacterType::Enemy,
                                                Configs::TeamId::Player);
  }
};

TEST_F(CameraTest, FollowsTheHumanThenTheRobotThenAnyFriendAndLastTheHumansBody) {
  Human().GetTransform().SetPosition(FloorAt(kLeft));
  Robot().GetTransform().SetPosition(FloorAt(kRight));
  Character& turncoat = SpawnTurncoat(FloorAt(kMiddle));
  Wait(kSettling);
  EXPECT_LT(Eye().x, -1) << "the human";

  Kill(Human());
  Wait(kSettling);
  EXPECT_GT(Eye().x, 1) << "the robot, while the human is down";

  Kill(Robot());
  Wait(kSettling);
  EXPECT_NEAR(Eye().x, turncoat.Position().x, 3) << "the last friend standing";

  Kill(turncoat);
  Wait(kSettling);
  EXPECT_LT(Eye().x, -1) << "the human's body, once nobody is left";
}

TEST_F(CameraTest, AZoomLastsItsLongestAskOnRealTimeEvenInSlowMotion) {
  const struct {
    float again;
    double zoomedUntil;
    double backBy;
  } cases[] = {
      {1, 1.9, 2.6},  // a shorter ask does not cut the first one short
      {5, 5.4, 6.1},  // a longer one draws it out
  };
  for (const auto& [again, zoomedUntil, backBy] : cases) {
    const float usual = View().OrthographicSize();
    context->SlowMotion()->EnableSlowMotion(0.25f, 10);
    context->MainCamera()->ZoomIn(2);
    Wait(0.5);
    const float zoomed = View().OrthographicSize();
    ASSERT_LT(zoomed, usual);
    context->MainCamera()->ZoomIn(again);
    Wait(zoomedUntil - 0.5);
    EXPECT_EQ(View().OrthographicSize(), zoomed) << again;
    Wait(backBy - zoomedUntil);
    EXPECT_EQ(View().OrthographicSize(), usual) << again;
    context->SlowMotion()->DisableSlowMotion();
  }
}

TEST_F(CameraTest, AShakeRollsTheViewForItsTimeOnRealTimeAndSlowMotionStopsIt) {
  const float level = View().GetTransform().Rotation();
  const auto rollsDuring = [&](double seconds) {
    bool rolled = false;
    WaitUntil(
        [&] {
          rolled = rolled || View().GetTransform().Rotation() != level;
          return false;
        },
        seconds);
    return rolled;
  };

  Clock::SetTimeScale(0.25f);
  context->MainCamera()->Shake();
  EXPECT_TRUE(rollsDuring(0.15));
  Wait(0.1);
  EXPECT_EQ(View().GetTransform().Rotation(), level) << "a fifth of a second of real time";
  Clock::SetTimeScale(1);

  context->MainCamera()->Shake();
  RunFrames(2);
  context->SlowMotion()->EnableSlowMotion(0.25f, 1);
  RunFrame();
  EXPECT_EQ(View().GetTransform().Rotation(), level);
  EXPECT_FALSE(rollsDuring(0.5));
}

/// The three shapes of screen that a battle is laid out for.
class CameraFraming : public CameraTest, public testing::WithParamInterface<Vector2Int> {
 protected:
  CameraFraming() : CameraTest(HostSetup{.size = GetParam()}) {}
};

INSTANTIATE_TEST_SUITE_P(Screens, CameraFraming,
                         testing::Values(Vector2Int{1024, 768}, Vector2Int{1920, 1080}, Vector2Int{2520, 1080}));

TEST_P(CameraFraming, ShowsEveryArenaFromFloorToCeilingAndNoMoreThanTheOverhangPastItsSides) {
  // A mission in each of the arenas.
  for (const char* mission :
       {"MissionTutorial", "Floor1-1", "Floor1-2", "Floor1-3", "Floor1-4", "Floor1-5", "Floor2-2"}) {
    payload->MissionConfig = AssetReference(mission);
    Start();
    const Vector2 low = Arena().BottomLeft();
    const Vector2 high = Arena().TopRight();
    const Vector2 halfView = View().ViewSize() / 2;
    const bool isNarrower = 2 * halfView.x >= high.x - low.x;

    const struct {
      Vector2 place;
      std::optional<float> viewEdge;
    } cases[] = {
        {FloorAt(kLeft), low.x - kOverhang},
        {FloorAt(kRight), high.x + kOverhang},
        {{FloorAt(kMiddle).x, high.y - Arena().GridStep()}, std::nullopt},  // the highest place, under the ceiling
    };
    for (const auto& [place, viewEdge] : cases) {
      Human().GetTransform().SetPosition(place);
      WaitUntil(
          [&] {
            // The whole height, every frame, however high the fighter flies.
            EXPECT_LE(Eye().y - halfView.y, low.y) << mission;
            EXPECT_GE(Eye().y + halfView.y, high.y) << mission;
            return false;
          },
          kSettling);
      if (isNarrower) {
        EXPECT_EQ(Eye().x, (low.x + high.x) / 2) << mission << ": centred, whatever the fighter does";
      } else if (viewEdge) {
        EXPECT_NEAR(Eye().x + std::copysign(halfView.x, *viewEdge), *viewEdge, 0.01f) << mission;
      }
    }
  }
}

}  // namespace
