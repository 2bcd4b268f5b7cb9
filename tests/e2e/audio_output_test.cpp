/*
 * Opens the sound output under SDL drivers chosen through the environment, one that does not exist
 * and the dummy, and checks whether a device results.
 */
#include "engine/backend/sdl/audio_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace {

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
    // Following a scene must also work with no device open.
    output.follow(*runtime.scene(), 1.0);
  }
  unsetenv("SDL_AUDIODRIVER");
  // Exactly one line: loading the scene and following it may log nothing beyond the notice.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("sound: off"), std::string::npos) << log.lines()[0].text;
}

TEST(AudioOutputTest, TheDummyDriverOpensADevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::sdl::AudioOutput output;
  EXPECT_TRUE(output.hasDevice());
}

}  // namespace
