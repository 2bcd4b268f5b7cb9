/*
 * Keeps the list of runtimes alive, swaps one scene for another and plays the frames. A scene is
 * filled by its registered builder while still asleep and then brought to life. loadScene() only
 * notes an index, which the end of frame() hands to loadSceneNow(). Unloading tells the scene's
 * listener first, while the components still stand.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {

std::vector<RunState*> RunState::live_;

RunState& RunState::Current() {
  if (live_.empty()) throw std::logic_error("no runtime runs: the run's state is a runtime's");
  return *live_.back();
}

Runtime::Runtime() { RunState::live_.push_back(&runState_); }

Runtime::~Runtime() {
  // What the scene keeps as it ends is this run's, even while a newer runtime runs.
  std::erase(RunState::live_, &runState_);
  // Erased and put back on top, so that RunState::Current() finds this state while the scene's
  // hooks run and the state's own values are destroyed.
  RunState::live_.push_back(&runState_);
  unloadScene();
  runState_.forget();
  RunState::live_.pop_back();
}

void Runtime::startAFreshRun() {
  unloadScene();
  runState_.forget();
}

void Runtime::registerScene(int buildIndex, SceneBuilder builder) {
  builders_[buildIndex] = std::move(builder);
}

int Runtime::firstScene() const {
  if (builders_.empty()) throw std::logic_error("no scene is registered");
  return builders_.begin()->first;
}

void Runtime::loadScene(int buildIndex) {
  if (!hasScene(buildIndex)) {
    throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
  }
  pendingLoad_ = buildIndex;
}

void Runtime::loadSceneNow(int buildIndex) {
  // Looked up before the unload, so an unknown index throws while the old scene still stands.
  auto builder = builders_.find(buildIndex);
  if (builder == builders_.end()) {
    throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
  }
  unloadScene();  // destroys every component of the previous scene
  scene_ = std::make_unique<Scene>(*this, buildIndex);
  builder->second(*scene_);
  scene_->bringToLife();
}

void Runtime::unloadScene() {
  pendingLoad_.reset();
  if (scene_ && sceneEnding_) sceneEnding_(*scene_);
  scene_.reset();
  inputHandler_ = nullptr;
}

// The shortest request wins: 3 seconds and then 1 leave 1.
void Runtime::wakeWithin(float seconds) { wake_ = std::min(wake_.value_or(seconds), seconds); }

void Runtime::frame(float deltaTime) {
  wake_.reset();
  time_.deltaTime = deltaTime;
  time_.time += deltaTime;
  ++time_.frameCount;
  input_.beginFrame();
  if (scene_ != nullptr) {
    if (inputHandler_ != nullptr) {
      try {
        inputHandler_->handleFrameInput();
      } catch (const std::exception& e) {
        log::error(std::string("user interface: ") + e.what());
      }
    }
    scene_->runStarts();
    scene_->runUpdates();
    // Unspent time carries over: from an empty accumulator, a frame of 0.05 s with steps of 0.02
    // runs two and leaves about 0.01.
    accumulator_ += deltaTime;
    int steps = 0;
    while (accumulator_ >= time_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
      scene_->runFixedUpdates();
      accumulator_ -= time_.fixedDeltaTime;
      ++steps;
    }
    // Time beyond the cap is dropped: a stall of 1 s runs eight steps of 0.02, and the other 0.84
    // s is forgotten.
    if (steps == kMaxFixedStepsPerFrame) accumulator_ = 0;
    scene_->runLateUpdates();
    if (inputHandler_ != nullptr) {
      try {
        inputHandler_->beforeRender();
      } catch (const std::exception& e) {
        log::error(std::string("user interface: ") + e.what());
      }
    }
    if (renderer_ != nullptr) renderer_->render(*scene_, screen_);
    scene_->flushDestroyed();
  }
  if (pendingLoad_) loadSceneNow(*pendingLoad_);
}

}  // namespace engine
