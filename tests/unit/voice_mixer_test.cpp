#include "engine/audio/voice_mixer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/voice_handover.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace {

using engine::SoundingVoice;

engine::AudioClipPtr clip(std::vector<float> samples) {
  auto made = std::make_shared<engine::AudioClip>();
  made->samples = std::move(samples);
  return made;
}

// The main thread's side (the voices of each frame, on the runtime's clock) and the device's
// (pulls of samples, one after the other on its own clock).
struct Sound {
  void frame(const std::vector<SoundingVoice>& voices, std::int64_t nowSample) {
    mixer.apply(handover.follow(voices, nowSample));
  }
  std::vector<float> pull(std::size_t count) {
    std::vector<float> out(count, 99.0f);
    mixer.mix(out);
    return out;
  }
  engine::VoiceHandover handover;
  engine::VoiceMixer mixer;
};

void expectSamples(const std::vector<float>& got, const std::vector<float>& expected,
                   const std::string& what) {
  ASSERT_EQ(got.size(), expected.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_FLOAT_EQ(got[i], expected[i]) << what << ", sample " << i;
  }
}

TEST(VoiceMixerTest, AVoiceStartsAtTheNextSamplePulledAtItsPlaceInTheClip) {
  struct Case {
    const char* what;
    std::vector<SoundingVoice> voices;
    std::vector<float> expected;  // the pull after the frame at runtime sample 1000
  };
  auto ramp = clip({0.1f, 0.2f, 0.3f});
  auto quarter = clip({0.5f, 0.5f});
  const Case cases[] = {
      {"started in this frame: from its first sample",
       {{ramp, 1000, false, 1}},
       {0.1f, 0.2f, 0.3f, 0, 0}},
      {"started two samples before the frame", {{ramp, 998, false, 1}}, {0.3f, 0, 0, 0, 0}},
      {"ran out on the runtime's clock", {{ramp, 990, false, 1}}, {0, 0, 0, 0, 0}},
      {"a loop gone round twice and a sample",
       {{ramp, 993, true, 1}},
       {0.2f, 0.3f, 0.1f, 0.2f, 0.3f}},
      {"at its volume", {{quarter, 1000, false, 0.5f}}, {0.25f, 0.25f, 0, 0, 0}},
      {"summed, clipped above",
       {{quarter, 1000, false, 1.8f}, {quarter, 1000, false, 1}},
       {1, 1, 0, 0, 0}},
      {"clipped below", {{clip({-0.9f}), 1000, false, 2}}, {-1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Sound sound;
    sound.pull(7);  // the device's clock has run ahead of the runtime's: it does not matter
    sound.frame(c.voices, 1000);
    expectSamples(sound.pull(5), c.expected, c.what);
  }
}

TEST(VoiceMixerTest, ChangesBetweenPullsTakeEffectFromTheNextSample) {
  auto ramp = clip({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f});
  auto high = clip({0.4f, 0.4f, 0.4f});
  Sound sound;
  sound.frame({{ramp, 0, true, 1}}, 0);
  expectSamples(sound.pull(3), {0.1f, 0.2f, 0.3f}, "the loop alone");
  // Half way through the loop's clip (the runtime's clock two samples ahead of the device's), a
  // frame turns the loop down and starts a one-shot: the loop goes on where the device had it.
  sound.frame({{ramp, 0, true, 0.5f}, {high, 5, false, 1}}, 5);
  expectSamples(sound.pull(4), {0.6f, 0.65f, 0.7f, 0.05f},
                "the loop at half, the one-shot over it");
  // The loop stops while its clip is half played; the one-shot, run out, is not started again.
  sound.frame({{high, 5, false, 1}}, 9);
  expectSamples(sound.pull(2), {0, 0}, "silent");
}

TEST(VoiceMixerTest, AOneShotThatRanOutIsHeardToItsEndAndAStoppedOneFallsSilent) {
  auto shortClip = clip({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f});
  auto longClip = clip(std::vector<float>(100, 0.5f));
  Sound sound;
  sound.frame({{shortClip, 0, false, 1}, {longClip, 0, false, 1}}, 0);
  sound.pull(4);
  // Neither sounds at the next frame: the short clip has run out on the runtime's clock, whose
  // frame came before the device played its end; the long one was stopped.
  sound.frame({}, 6);
  expectSamples(sound.pull(4), {0.5f, 0.6f, 0, 0}, "the short clip's end");
}

TEST(VoiceMixerTest, SoundsGoOnWhileTheRuntimesClockStands) {
  auto loop = clip({0.1f, 0.2f, 0.3f});
  auto click = clip({0.7f, 0.8f});
  Sound sound;
  sound.frame({{loop, 30, true, 1}, {click, 30, false, 1}}, 30);
  expectSamples(sound.pull(2), {0.8f, 1}, "both");
  // The program rests: no frames, the clock stands at 30, and the device pulls on.
  expectSamples(sound.pull(5), {0.3f, 0.1f, 0.2f, 0.3f, 0.1f}, "the loop on its own");
  // The first frames after the rest: the clock goes on from where it stood, and the sources still
  // sound both voices. The loop goes on without a seam, and the click, played out, stays silent.
  sound.frame({{loop, 30, true, 1}, {click, 30, false, 1}}, 31);
  sound.frame({{loop, 30, true, 1}}, 32);
  expectSamples(sound.pull(3), {0.2f, 0.3f, 0.1f}, "the loop, seamless");
}

TEST(VoiceMixerTest, AVoicePlayedAgainIsANewVoiceAndOneThatStaysIsHandedOverOnce) {
  auto ramp = clip({0.1f, 0.2f, 0.3f, 0.4f});
  engine::VoiceHandover handover;
  engine::VoiceChanges first = handover.follow({{ramp, 0, true, 1}}, 0);
  ASSERT_EQ(first.started.size(), 1u);
  EXPECT_TRUE(handover.follow({{ramp, 0, true, 1}}, 1).empty());
  // Two clicks of one clip in one frame overlap: two voices.
  engine::VoiceChanges restarted =
      handover.follow({{ramp, 2, true, 1}, {ramp, 2, false, 1}, {ramp, 2, false, 1}}, 2);
  ASSERT_EQ(restarted.started.size(), 3u);
  ASSERT_EQ(restarted.stopped.size(), 1u);
  EXPECT_EQ(restarted.stopped[0], first.started[0].id);
  EXPECT_EQ(restarted.started[0].fromSample, 0);
}

// The button that loads the next scene clicks in the frame its scene ends: the click is heard
// whole, and the scene's looping paint sound stops with it.
TEST(VoiceMixerTest, TheClickOfAButtonThatLeavesTheScenePlaysOutAndTheScenesLoopsStop) {
  Sound sound;  // outlives the runtime, which tells of its last scene's end as it goes
  engine::Runtime runtime;
  engine::AudioSource* paint = nullptr;
  engine::AudioSource* click = nullptr;
  runtime.registerScene(0, [&](engine::Scene& s) {
    paint = &s.createObject("paint").addComponent<engine::AudioSource>();
    paint->clip = clip({0.1f, 0.2f, 0.3f});
    paint->loop = true;
    click = &s.createObject("click").addComponent<engine::AudioSource>();
    click->clip = clip({0.7f, 0.8f});
  });
  runtime.registerScene(1, [](engine::Scene&) {});
  runtime.setSceneEnding([&sound](const engine::Scene& ending) {
    sound.mixer.apply(sound.handover.release(engine::soundingVoices(ending), 0));
  });
  runtime.loadSceneNow(0);
  paint->play();
  sound.frame(engine::soundingVoices(*runtime.scene()), 0);
  click->playOneShot();
  runtime.loadScene(1);
  runtime.frame(0);
  sound.frame(engine::soundingVoices(*runtime.scene()), 0);
  expectSamples(sound.pull(4), {0.7f, 0.8f, 0, 0}, "the click alone");
}

TEST(VoiceMixerTest, SourcesSoundFromTheirStartOnTheRuntimesClockAtTheirVolume) {
  engine::Runtime runtime;
  engine::AudioSource* source = nullptr;
  runtime.registerScene(0, [&](engine::Scene& s) {
    source = &s.createObject("source").addComponent<engine::AudioSource>();
    source->clip = clip({0.5f});
    source->volume = 0.25f;
    source->loop = true;
  });
  runtime.loadSceneNow(0);
  runtime.frame(0.5f);
  source->play();
  std::vector<SoundingVoice> voices = engine::soundingVoices(*runtime.scene());
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0].startSample, engine::AudioClip::kSampleRate / 2);
  EXPECT_FLOAT_EQ(voices[0].volume, 0.25f);
  EXPECT_TRUE(voices[0].loop);
}

}  // namespace
