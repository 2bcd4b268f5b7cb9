#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "engine/core/runtime.h"

namespace soak {

// A user who does random things to whatever scene is running: taps widgets (those tapped least
// most often, so that every panel and scene is reached through its buttons), paints and turns the
// model with one or two fingers, drags and scrolls the mouse, presses shortcuts, types names and
// turns the screen. The same seed does the same things to the same program.
class RandomUser {
 public:
  explicit RandomUser(std::uint32_t seed) : random_(seed) {}

  // Does one thing, running the frames it takes through runFrame; returns what it did, for the
  // record of a run that fails.
  std::string act(engine::Runtime& runtime, const std::function<void()>& runFrame);

 private:
  std::string tapWidget(engine::Runtime& runtime, const std::function<void()>& runFrame);
  std::string stroke(engine::Runtime& runtime, const std::function<void()>& runFrame);
  std::string twoFingers(engine::Runtime& runtime, const std::function<void()>& runFrame);
  std::string holdAndTap(engine::Runtime& runtime, const std::function<void()>& runFrame);
  std::string mouse(engine::Runtime& runtime, const std::function<void()>& runFrame);
  std::string key(engine::Runtime& runtime, const std::function<void()>& runFrame);
  std::string type(engine::Runtime& runtime, const std::function<void()>& runFrame);
  std::string turnScreen(engine::Runtime& runtime);

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  float between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
  }
  engine::Vec2 anywhere(engine::Runtime& runtime);

  std::mt19937 random_;
  std::map<std::string, int> taps_;  // by scene and widget
};

}  // namespace soak
