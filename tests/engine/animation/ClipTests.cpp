/*
 * Checks keyframed clips through the three components that play them: ClipPlayer, Animator and
 * FeedbackPlayer. Each test spawns an object from JSON, lets game time pass and compares the
 * driven fields with values worked out from the keys. ClipTest holds the object and the recorded
 * event names, and AnimatorTest adds a two-layer controller to it. Events are recorded only from
 * RecordEvents() on, so it has to be called before the moment of interest.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kTolerance = 1e-3f;

struct ClipTest : Testing::EngineTest {
  // Time adds up over calls: 0.5 and then 0.5 reads the position one second on.
  Vector2 PositionAfter(double seconds) {
    Wait(seconds);
    return object->GetTransform().LocalPosition();
  }
  // Needs a spawned object with an Animated component. The name is copied into a string, since the
  // view need not outlive the call.
  void RecordEvents() {
    object->GetComponent<Animated>()->EventRaised.Subscribe(
        object.Get(), [this](std::string_view name) { events.emplace_back(name); });
  }

  Ref<SceneObject> object;
  std::vector<std::string> events;
};

TEST_F(ClipTest, DrivesFieldsOfEveryKindAndHoldsItsLastKeys) {
  object = Spawn(R"({"rect": {}, "ClipPlayer": {"clip": {"tracks": {
        "Icon:position.y": [[0, 0], [1, 40]], "Icon:scale": [[0, 1], [1, [3, 5], "InQuad"]],
        "Icon:Image.color.a": [[0, 1], [1, 0]], "Glow:active": [[0, false], [0.75, true, "Step"]]}}},
      "children": {"Icon": {"rect": {}, "Image": {}}, "Glow": {}}})");
  const auto icon = object->Find("Icon")->GetComponent<RectTransform>();
  // Halfway, the linear tracks give 20 and 0.5. InQuad turns 0.5 into 0.25, so the scale is 1 + 2
  // * 0.25 = 1.5 across and 1 + 4 * 0.25 = 2 up. The Step key at 0.75 has not been reached.
  Wait(0.5);
  EXPECT_NEAR(icon->Position().y, 20, kTolerance);
  EXPECT_NEAR(icon->LocalScale().x, 1.5f, kTolerance);
  EXPECT_NEAR(icon->LocalScale().y, 2, kTolerance);
  EXPECT_NEAR(icon->GetComponent<Image>()->Alpha(), 0.5f, kTolerance);
  EXPECT_FALSE(object->Find("Glow")->IsActiveSelf());

  // The clip must outlive the loss of one of its targets: the Glow track still reaches its key at
  // 0.75, and its value stays after the clip has ended.
  Destroy(icon->GetSceneObject());
  Wait(1);
  EXPECT_TRUE(object->Find("Glow")->IsActiveSelf());
  EXPECT_FALSE(object->GetComponent<ClipPlayer>()->IsPlaying());
}

TEST_F(ClipTest, ALoopRaisesEachEventOnceATurn) {
  // Automatic play is off so that the subscription is in place before the event at time 0. In 1.1
  // seconds the turns begin at 0, 0.5 and 1, and the third one stops short of its Middle at 1.25.
  object = Spawn(R"({"ClipPlayer": {"playAutomatically": false,
      "clip": {"loop": true, "length": 0.5, "events": {"Start": 0, "Middle": 0.25}}}})");
  RecordEvents();
  object->GetComponent<ClipPlayer>()->Play();
  Wait(1.1);
  EXPECT_THAT(events, ElementsAre("Start", "Middle", "Start", "Middle", "Start"));
}

TEST_F(ClipTest, EventsOnBothSidesOfALoopsSeamComeInTheirOrder) {
  object =
      Spawn(R"({"ClipPlayer": {"clip": {"loop": true, "length": 0.12, "events": {"Early": 0.01, "Late": 0.11}}}})");
  RunFrame(0.1);
  RecordEvents();
  // The frame goes from 0.1 to 0.15 across the seam at 0.12: Late is due at 0.11, and Early of the
  // next turn at 0.13. Going by clip time alone would swap them.
  RunFrame(0.05);
  EXPECT_THAT(events, ElementsAre("Late", "Early"));
}

TEST_F(ClipTest, AClipThatDrivesWhatIsAddedLaterPlaysOnceItIsThere) {
  object = Spawn(R"({"ClipPlayer": {"playAutomatically": false,
      "clip": {"tracks": {"Late:position.x": [[0, 0], [1, 4]]}}}})");
  const auto late = SceneObject::Create("Late", object);
  object->GetComponent<ClipPlayer>()->Play();
  Wait(0.5);
  EXPECT_NEAR(late->GetTransform().LocalPosition().x, 2, kTolerance);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ClipTest, MistakesInAClipSayWhatIsWrong) {
  // An unknown target or an unreadable key value is logged and the object still spawns, whereas
  // keys out of order and an undeclared condition make Spawn() throw.
  Spawn(R"({"ClipPlayer": {"clip": {"tracks": {"Arm:rotation": 1}}}})");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Arm:rotation")));
  Spawn(R"({"ClipPlayer": {"clip": {"tracks": {"rotation": [[0, "x"]], "scale": [[0, 1], [1, "#fff"]]}}}})");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(R"(tracks.rotation[0][1]: expected a number, not "x")")));
  EXPECT_THAT([&] { Spawn(R"({"ClipPlayer": {"clip": {"tracks": {"rotation": [[1, 0], [0, 1]]}}}})"); },
              testing::ThrowsMessage<ContentError>(HasSubstr("order of time")));
  EXPECT_THAT(
      [&] {
        Spawn(R"({"Animator": {"controller": {"layers": [
            {"start": "Idle", "states": {"Idle": {}}, "transitions": [{"to": "Idle", "when": ["Jump"]}]}]}}})");
      },
      testing::ThrowsMessage<ContentError>(HasSubstr("Jump")));
}

// The lower layer fades between Idle at 0 and Walk at 10 within a second. The upper one drives
// only position.y, and only during Swing.
struct AnimatorTest : ClipTest {
  AnimatorTest() {
    object = Spawn(R"({"Animator": {"controller": {"bools": ["Walk"], "triggers": ["Swing"], "layers": [
        {"start": "Idle", "states": {"Idle": {"clip": {"tracks": {"position": [0, 0]}}},
                                     "Walk": {"clip": {"tracks": {"position": [10, 10]}}}},
         "transitions": [{"to": "Walk", "when": ["Walk"], "fade": 1}, {"to": "Idle", "when": ["!Walk"], "fade": 1}]},
        {"start": "Rest", "states": {"Rest": {},
            "Swing": {"clip": {"length": 0.5, "tracks": {"position.y": -7}, "events": {"Strike": 0.25}}}},
         "transitions": [{"to": "Swing", "when": ["Swing"]}, {"from": "Swing", "to": "Rest", "afterClip": true}]}]}}})");
    animator = object->GetComponent<Animator>();
    RecordEvents();
  }

  Ref<Animator> animator;
};

TEST_F(AnimatorTest, AnInterruptedCrossFadeGoesOnFromThePresentPose) {
  animator->SetBool("Walk", true);
  EXPECT_NEAR(PositionAfter(0.5).x, 5, kTolerance);
  animator->SetBool("Walk", false);
  // The new fade starts at 5, where the old one was interrupted, so half of it leaves 2.5.
  // Starting from Walk's full pose would give 5.
  EXPECT_NEAR(PositionAfter(0.5).x, 2.5f, kTolerance);
  EXPECT_EQ(PositionAfter(1).x, 0);
}

TEST_F(AnimatorTest, ATriggerPlaysAnUpperLayerOnceOverTheFieldsItNames) {
  animator->SetBool("Walk", true);
  Wait(2);
  animator->SetTrigger("Swing");
  // Swing names only position.y, so x keeps the 10 of the layer below. Once its clip of 0.5
  // seconds is over, y returns to 10 as well.
  EXPECT_EQ(PositionAfter(0.3), (Vector2{10, -7}));
  EXPECT_EQ(PositionAfter(2), (Vector2{10, 10}));
  EXPECT_THAT(events, ElementsAre("Strike"));
}

TEST_F(AnimatorTest, DisablingItPausesItAndSwitchingItsObjectOffResetsIt) {
  animator->SetBool("Walk", true);
  Wait(0.5);
  animator->SetEnabled(false);
  EXPECT_NEAR(PositionAfter(1).x, 5, kTolerance);
  animator->SetEnabled(true);
  EXPECT_NEAR(PositionAfter(0.25).x, 7.5f, kTolerance);

  object->SetActive(false);
  object->SetActive(true);
  // The Walk bool is cleared too; were it still set, a new fade would have brought x to about 1 by
  // now.
  EXPECT_EQ(PositionAfter(0.1).x, 0);
  EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(ClipTest, AFeedbackRunsWhileTheGameStandsStillAndCanBeUndone) {
  object = Spawn(R"({"position": [1, 0], "children": {"Press": {
      "FeedbackPlayer": {"target": "..", "clip": {"tracks": {"position.x": [[0, 1], [1, 5]]}}}}}})");
  const auto feedback = object->GetComponentInChildren<FeedbackPlayer>();
  // With game time stopped, the feedback still gets from 1 to 3 in half a second, so it runs on
  // real time. Stop() leaves the 3 in place, and only RestoreInitialValues() brings back the 1.
  Clock::SetTimeScale(0);
  feedback->Play();
  EXPECT_NEAR(PositionAfter(0.5).x, 3, kTolerance);
  EXPECT_TRUE(feedback->IsPlaying());
  feedback->Stop();
  EXPECT_NEAR(PositionAfter(0.25).x, 3, kTolerance);
  feedback->RestoreInitialValues();
  EXPECT_EQ(PositionAfter(0).x, 1);
}

}  // namespace
}  // namespace Engine
