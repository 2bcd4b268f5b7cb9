/*
 * Checks sound from the sample arithmetic up to the device. Hand-made voices go through VoiceMixer
 * and the resulting samples are compared one by one; a scene's playing source is turned into a
 * voice by soundingVoices; and AudioOutput is opened with a missing and with a dummy driver. The
 * driver is chosen through an environment variable, which the whole process shares.
 */
#include "engine/backend/sdl/voice_mixer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/backend/sdl/audio_output.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace {

using engine::sdl::MixVoice;
using engine::sdl::VoiceMixer;

engine::AudioClipPtr clip(std::vector<float> samples) {
  auto made = std::make_shared<engine::AudioClip>();
  made->samples = std::move(samples);
  return made;
}

std::vector<float> mixed(VoiceMixer& mixer, std::vector<MixVoice> voices, std::int64_t first,
                         std::size_t count) {
  // Filled with a value no clipped mix can hold, so a sample the mixer leaves unwritten shows up.
  std::vector<float> out(count, 99.0f);
  mixer.mix(std::move(voices), first, out);
  return out;
}

TEST(VoiceMixerTest, VoicesSoundFromTheirStartAtTheirVolumeAndSumClipped) {
  struct Case {
    const char* what;
    std::vector<MixVoice> voices;
    std::int64_t first;
    std::vector<float> expected;
  };
  auto quarter = clip({0.5f, 0.5f, 0.5f, 0.5f});
  auto ramp = clip({0.1f, 0.2f, 0.3f});
  // Clip position is the span's first sample minus the voice's start, wrapped when looping: in
  // "loops", 4 - 0 in a clip of 3 begins at index 1, so 0.2 comes first. Clipping follows the sum:
  // 0.5 * 1.8 + 0.5 = 1.4 becomes 1.
  const Case cases[] = {
      {"starts inside the span",
       {{quarter, 3, false, 0.5f}},
       0,
       {0, 0, 0, .25f, .25f, .25f, .25f, 0}},
      {"started before the span", {{ramp, -1, false, 1}}, 0, {0.2f, 0.3f, 0, 0}},
      {"loops", {{ramp, 0, true, 1}}, 4, {0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f}},
      {"sums, clipped", {{quarter, 0, false, 1.8f}, {quarter, 0, false, 1}}, 0, {1, 1, 1, 1}},
      {"clipped below", {{clip({-0.9f, -0.9f}), 0, false, 2}}, 0, {-1, -1}},
  };
  for (const Case& c : cases) {
    // A mixer remembers voices between calls, so each case gets a fresh one.
    VoiceMixer mixer;
    std::vector<float> out = mixed(mixer, c.voices, c.first, c.expected.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
      EXPECT_FLOAT_EQ(out[i], c.expected[i]) << c.what << ", sample " << i;
    }
  }
}

TEST(VoiceMixerTest, AVoiceThatRanOutFinishesAndAStoppedOneFallsSilent) {
  auto shortClip = clip({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f});
  auto longClip = clip(std::vector<float>(100, 0.5f));
  VoiceMixer mixer;
  mixed(mixer, {{shortClip, 0, false, 1}, {longClip, 0, false, 1}}, 0, 4);
  // Neither sounds at the end of the next span: the short clip has run out, the long one stopped.
  std::vector<float> out = mixed(mixer, {}, 4, 4);
  // The second call names no voices, yet the short clip's last two samples still sound. The long
  // clip, with 96 samples left, is cut at once; otherwise this sample would be 1.0.
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_FLOAT_EQ(out[1], 0.6f);
  EXPECT_FLOAT_EQ(out[2], 0);
  EXPECT_FLOAT_EQ(out[3], 0);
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
  // Moves the clock to half a second before playing, so the expected start is half the sample rate
  // and not zero.
  runtime.frame(0.5f);
  source->play();
  std::vector<MixVoice> voices = engine::sdl::soundingVoices(*runtime.scene());
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0].startSample, engine::AudioClip::kSampleRate / 2);
  EXPECT_FLOAT_EQ(voices[0].volume, 0.25f);
  EXPECT_TRUE(voices[0].loop);
}

TEST(AudioOutputTest, WithoutASoundDeviceTheProgramCarriesOnSilently) {
  engine::log::Capture log;
  log.silence(true);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    engine::sdl::AudioOutput output;
    EXPECT_FALSE(output.hasDevice());
    engine::Runtime runtime;
    runtime.registerScene(0, [](engine::Scene&) {});
    runtime.loadSceneNow(0);
    output.mix(*runtime.scene(), 1.0);
  }
  // TestDrivers does not replace a value already set, so a name left here would silence later
  // tests in this process.
  unsetenv("SDL_AUDIODRIVER");
  // One line for the whole run: mixing without a device adds no further message.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("sound: off"), std::string::npos) << log.lines()[0].text;
}

TEST(AudioOutputTest, TheDummyDriverOpensADevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::sdl::AudioOutput output;
  EXPECT_TRUE(output.hasDevice());
}

}  // namespace
