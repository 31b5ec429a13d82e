/*
 * Plays sounds through Audio, an AudioSource or a FeedbackPlayer and asks after some time whether
 * they still count as playing. Most checks go through the Voice that Play returns, a handle that
 * may outlast its sound. The last test builds its own Runtime, because the audio driver has to be
 * chosen before that starts.
 */
#include <cstdlib>

#include "engine/animation/FeedbackPlayer.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Clock.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

struct AudioTest : Testing::EngineTest {
  /// One second long.
  static std::shared_ptr<AudioClip> Jet() { return LoadAsset<AudioClip>("audio/effects/JetLoop.wav"); }
};

TEST_F(AudioTest, ASoundLastsItsLengthInRealTimeEvenWhenMuted) {
  // With scaled time standing still, the sound can only end by real time.
  Clock::SetTimeScale(0);
  Audio::SetMuted(AudioTrack::Effects, true);
  const Voice voice = Audio::Play({Jet()});
  EXPECT_FALSE(Audio::Play({Jet()}).IsPlaying()) << "The same clip twice in one moment sounds once.";
  Wait(0.9);
  EXPECT_TRUE(voice.IsPlaying());
  // This makes 1.1 seconds in all, just past the end of the clip.
  Wait(0.2);
  EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(AudioTest, AFloodOfEffectsDropsTheOldestButNeverTheMusic) {
  // The music starts first, so it is older than any effect that follows.
  const auto music = Spawn(R"({"AudioSource": {"clip": "audio/music/Menu.wav", "track": "Music", "loop": true}})");
  const auto longClip = music->GetComponent<AudioSource>()->Clip();
  std::vector<Voice> voices;
  for (int i = 0; i < 100; ++i) {
    voices.push_back(Audio::Play({longClip}));
    // The frames between keep the repeats from counting as the same moment.
    RunFrames(3);
  }
  EXPECT_TRUE(music->GetComponent<AudioSource>()->IsPlaying());
  EXPECT_FALSE(voices[1].IsPlaying());

  for (int i = 0; i < 50; ++i) voices[i].Stop();
  EXPECT_TRUE(voices.back().IsPlaying()) << "A stale voice must not stop the sound that took its channel.";
}

TEST_F(AudioTest, LoopsEndWithTheirObjects) {
  const auto object = Spawn(R"({"AudioSource": {"clip": "audio/effects/JetLoop.wav", "loop": true},
      "FeedbackPlayer": {"sound": "audio/effects/JetLoop.wav", "loop": true, "playOnEnable": true}})");
  const auto playing = [&] {
    return std::pair(object->GetComponent<AudioSource>()->IsPlaying(),
                     object->GetComponent<FeedbackPlayer>()->IsPlaying());
  };
  // Three times the length of the clip, so only a loop is still playing.
  Wait(3);
  EXPECT_EQ(playing(), std::pair(true, true));
  object->SetActive(false);
  EXPECT_EQ(playing(), std::pair(false, false));
}

TEST(Audio, WithoutADeviceTheGameRunsSilent) {
  setenv("SDL_AUDIODRIVER", "missing", 1);
  Runtime runtime({.contentFolder = HostOptions::ShippedContent(), .registerTypes = RegisterEngineTypes});
  const Voice voice = Audio::Play({LoadAsset<AudioClip>("audio/ui/Click.wav")});
  Audio::Vibrate(1, 0.1f);
  EXPECT_TRUE(voice.IsPlaying());
  runtime.RunFrame(0.1);
  EXPECT_FALSE(voice.IsPlaying());
  // The variable belongs to the whole process and would reach later tests.
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace Engine
