/*
 * Plays music categories through a manager spawned from JSON and checks which tracks sound, and
 * how loudly, after given stretches of engine time. Each test first calls Make, then requests
 * categories and lets time pass, and reads the result from the audio sources below the manager.
 * The waits rest on the length of a cross-fade: 0.5 seconds falls within it and 1.2 seconds is
 * past its end.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioComponents.h"
#include "engine/scene/SceneObject.h"
#include "shell/entry/GameTypes.h"
#include "shell/music/CrossfadeMusicManager.h"
#include "support/EngineTest.h"

namespace Feature::MusicManager {
namespace {

using namespace Engine;
using enum MusicCategory;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::Pair;

const std::string kMenuTrack = "audio/music/Menu.wav";
const std::string kBattleTrack = "audio/music/BattleSparks.wav";

class MusicTest : public Testing::EngineTest {
 protected:
  MusicTest() : EngineTest({.registerTypes = Cogspire::RegisterGameTypes}) {}

  // A test passes another battle track to see what a failed load does; the menu track stays the
  // same.
  void Make(const std::string& battleTrack = kBattleTrack) {
    music = Spawn(R"({"base": "MusicManager", "CrossfadeMusicManager": {"_settings": {
                       "_menuMusic": {"_trackReference": ")" +
                  kMenuTrack + R"(", "_volume": 0.6},
                       "_gameplayMusic": [{"_trackReference": ")" +
                  battleTrack + R"(", "_volume": 0.4}]}}})")
                ->GetComponent<CrossfadeMusicManager>();
  }

  /// The volume of each track that plays.
  std::multimap<std::string, float> Heard() const {
    // The map sorts by name, so "battle" comes before "menu" in the expectations, and a track
    // playing on two sources would show up twice.
    std::multimap<std::string, float> heard;
    for (const auto& source : music->GetComponentsInChildren<AudioSource>()) {
      if (!source->IsPlaying()) continue;
      heard.emplace(source->Clip() == LoadAsset<AudioClip>(kMenuTrack) ? "menu" : "battle", source->Volume());
    }
    return heard;
  }

  void Play(MusicCategory category, double seconds) {
    music->Play(category);
    Wait(seconds);
  }

  Ref<CrossfadeMusicManager> music;
};

TEST_F(MusicTest, ANewCategoryCrossFadesAndTheSameOneLoopsOn) {
  Make();
  EXPECT_THAT(Heard(), IsEmpty());
  Play(Menu, 1.2);
  // A fade started anew by the repeated request would still be below 0.6 after half a second.
  Play(Menu, 0.5);
  EXPECT_THAT(Heard(), ElementsAre(Pair("menu", FloatEq(0.6f))));

  // Both bounds lie inside the way from silence to 0.4 and to 0.6, so a match means that neither
  // track has arrived or gone.
  const auto fading = testing::AllOf(testing::Gt(0.05f), testing::Lt(0.39f));
  Play(Gameplay, 0.5);
  EXPECT_THAT(Heard(), ElementsAre(Pair("battle", fading), Pair("menu", fading)));
  Wait(300);
  EXPECT_THAT(Heard(), ElementsAre(Pair("battle", FloatEq(0.4f))));

  music->Dispose();
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(MusicTest, OfQuickRequestsTheLastOneWins) {
  Make();
  // The gaps put the next request in the same frame, one frame later and in the middle of a fade.
  for (const double gap : {0.0, kFrameSeconds, 0.5}) {
    Play(Menu, gap);
    Play(Gameplay, gap);
    Play(Menu, 1.2);
    EXPECT_THAT(Heard(), ElementsAre(Pair("menu", FloatEq(0.6f)))) << gap;
    Play(Gameplay, gap);
    Play(Menu, gap);
    Play(Gameplay, 1.2);
    EXPECT_THAT(Heard(), ElementsAre(Pair("battle", FloatEq(0.4f)))) << gap;
  }
}

TEST_F(MusicTest, AStopDuringASwitchFadesToSilence) {
  Make();
  Play(Menu, 1.2);
  Play(Gameplay, 0.3);
  music->Stop();
  Wait(1.2);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(MusicTest, ATrackThatCannotBeLoadedLeavesTheOldOnePlaying) {
  Make("LoadingTipsConfig");
  Play(Menu, 1.2);
  Play(Gameplay, 1.2);
  // Asking again for the category that failed must not log a second error.
  Play(Gameplay, 1.2);
  EXPECT_THAT(TakeErrors(), ElementsAre("Couldn't load music track."));
  EXPECT_THAT(Heard(), ElementsAre(Pair("menu", FloatEq(0.6f))));
}

}  // namespace
}  // namespace Feature::MusicManager
