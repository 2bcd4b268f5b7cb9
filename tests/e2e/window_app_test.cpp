#include "app/window_app.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "window_fixture.h"

namespace {

using engine::GameObject;
using engine::Scene;

// Moves its object's rectangle a pixel every frame, as an animation does.
class Drifter : public engine::Component {
 public:
  using Component::Component;

 protected:
  void update() override {
    gameObject().getComponent<engine::ui::RectTransform>()->anchoredPosition.x += 1;
  }
};

// Turns its object's image blue once two seconds have passed, as a note that goes away after its
// seconds does; until then nothing it shows changes. Long enough that a loaded machine's first
// frames cannot use the seconds up before the test has seen the program rest.
class Countdown : public engine::Component {
 public:
  using Component::Component;
  static constexpr float kSeconds = 2.0f;
  bool done = false;

 protected:
  void update() override {
    if (done) return;
    counted += runtime().time().deltaTime;
    if (counted >= kSeconds) {
      gameObject().getComponent<engine::ui::Image>()->color = {0, 0, 1, 1};
      done = true;
    } else {
      runtime().wakeWithin(kSeconds - counted);
    }
  }

 private:
  float counted = 0;
};

// A canvas with one image, which drifts when asked to, and a sound source with a long clip.
void buildScene(Scene& s, bool drifting) {
  s.createObject("events").addComponent<engine::ui::EventSystem>();
  GameObject& canvas = s.createObject("canvas");
  canvas.addComponent<engine::ui::Canvas>();
  GameObject& image = s.createObject("image", &canvas.transform());
  auto& rect = image.addComponent<engine::ui::RectTransform>();
  rect.sizeDelta = {8, 8};
  image.addComponent<engine::ui::Image>().color = {1, 0, 0, 1};
  if (drifting) image.addComponent<Drifter>();
  auto& sound = s.createObject("sound").addComponent<engine::AudioSource>();
  auto clip = std::make_shared<engine::AudioClip>();
  clip->samples.assign(engine::AudioClip::kSampleRate * 10, 0.1f);
  sound.clip = clip;
}

class WindowAppTest : public ::testing::Test, public window_tests::TestDrivers {
 protected:
  void start(bool drifting, bool countingDown = false) {
    runtime.registerScene(0, [drifting, countingDown](Scene& s) {
      buildScene(s, drifting);
      if (countingDown) s.find("image")->addComponent<Countdown>();
    });
    runtime.loadSceneNow(0);
    runtime.screen() = {64, 48};
    window = std::make_unique<app::WindowApp>(runtime, app::WindowApp::ScreenSize::Scripted,
                                              /*vsync=*/false);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  // Runs frames until the program rests; returns how many it took, or -1 after `limit`.
  int framesUntilRest(int limit = 20) {
    for (int frames = 0; frames < limit; ++frames) {
      if (window->idle()) return frames;
      window->timedFrame();
    }
    return window->idle() ? limit : -1;
  }
  engine::AudioSource& sound() {
    return *runtime.scene()->find("sound")->getComponent<engine::AudioSource>();
  }

  engine::Runtime runtime;
  std::unique_ptr<app::WindowApp> window;
};

TEST_F(WindowAppTest, RestsAFewFramesAfterTheLastChange) {
  start(/*drifting=*/false);
  int frames = framesUntilRest();
  EXPECT_GT(frames, 1) << "the first frame draws the scene";
  EXPECT_LE(frames, 5);
}

TEST_F(WindowAppTest, WakesForWhatCanChangeTheFrameAndRestsAgain) {
  struct Case {
    const char* what;
    std::function<void(engine::Runtime&)> happen;
  };
  const Case cases[] = {
      {"a window event waiting",
       [](engine::Runtime&) {
         SDL_Event motion{};
         motion.type = SDL_MOUSEMOTION;
         motion.motion.x = 5;
         motion.motion.y = 5;
         SDL_PushEvent(&motion);
       }},
      {"input queued by the program", [](engine::Runtime& r) { r.input().queueText("a"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(/*drifting=*/false);
    ASSERT_NE(framesUntilRest(), -1);
    c.happen(runtime);
    EXPECT_FALSE(window->idle());
    window->timedFrame();
    EXPECT_NE(framesUntilRest(), -1);
    window.reset();
  }
}

TEST_F(WindowAppTest, StaysAwakeWhileSomethingAnimates) {
  start(/*drifting=*/true);
  EXPECT_EQ(framesUntilRest(), -1) << "an image moving every frame";
}

// The sound device plays on by itself: a sound needs no frames. SDL's disk driver writes what the
// device plays to a file.
TEST_F(WindowAppTest, RestsWhileASoundPlaysOn) {
  const std::string played = ::testing::TempDir() + "window_app_played.raw";
  std::remove(played.c_str());
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  const std::string previousDriver = driver != nullptr ? driver : "";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
  start(/*drifting=*/false);
  ASSERT_NE(framesUntilRest(), -1);
  sound().play();
  window->timedFrame();
  EXPECT_NE(framesUntilRest(), -1) << "a sound playing";
  const long frames = runtime.time().frameCount;

  // A tenth of a second of the clip (every sample 0.1) played while the program rests.
  const std::size_t wanted = engine::AudioClip::kSampleRate / 10;
  std::size_t heard = 0;
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (heard < wanted && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream file(played, std::ios::binary);
    std::vector<float> samples;
    float sample = 0;
    while (file.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    heard = static_cast<std::size_t>(std::count(samples.begin(), samples.end(), 0.1f));
  }
  EXPECT_GE(heard, wanted) << "the sound went silent while the program rested";
  EXPECT_TRUE(window->idle());
  EXPECT_EQ(runtime.time().frameCount, frames) << "frames ran for the sound";
  window.reset();
  unsetenv("SDL_DISKAUDIOFILE");
  setenv("SDL_AUDIODRIVER", previousDriver.c_str(), 1);
  std::remove(played.c_str());
}

// The program rests while a note counts its seconds, but wakes in time for its end, and the time
// it slept counts towards them.
TEST_F(WindowAppTest, ARestEndsInTimeForWhatCountsItsSeconds) {
  start(/*drifting=*/false, /*countingDown=*/true);
  ASSERT_NE(framesUntilRest(), -1) << "counting shows nothing new";
  ASSERT_TRUE(window->restTimeout());
  EXPECT_LE(*window->restTimeout(), app::WindowApp::kMaxFrameSeconds);

  const Countdown& countdown = *runtime.scene()->find("image")->getComponent<Countdown>();
  const auto began = std::chrono::steady_clock::now();
  const auto limit = began + std::chrono::seconds(10);
  while (!countdown.done && std::chrono::steady_clock::now() < limit) {
    if (window->idle()) {
      std::optional<float> timeout = window->restTimeout();
      ASSERT_TRUE(timeout) << "a rest with no end while the note counts";
      SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(*timeout * 1000)));
    }
    window->timedFrame();
  }
  EXPECT_TRUE(countdown.done) << "the seconds slept at rest did not count";
  EXPECT_GE(std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count(),
            Countdown::kSeconds - 0.1f);
  EXPECT_NE(framesUntilRest(), -1);
  EXPECT_FALSE(window->restTimeout()) << "nothing counts any more";
}

}  // namespace
