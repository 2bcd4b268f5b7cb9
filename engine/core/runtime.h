#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/run_state.h"
#include "engine/core/scene.h"
#include "engine/input/clipboard.h"
#include "engine/input/input.h"

namespace engine {

struct Time {
  float deltaTime = 0;           // seconds since the previous frame
  float fixedDeltaTime = 0.02f;  // the fixed step
  double time = 0;               // seconds since the runtime started
  long frameCount = 0;
};

struct Screen {
  int width = 1280;  // pixels
  int height = 720;
  // Pixels per point: 1 on an ordinary desktop display, 2 or 3 on phones and high-density screens.
  float pixelsPerPoint = 1;
  friend bool operator==(const Screen&, const Screen&) = default;
};

// Draws a frame of the scene; the real program has a GL renderer, tests have none.
class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;
  virtual void render(Scene& scene, const Screen& screen) = 0;
};

// The hooks through which the runtime lets the user-interface event system see a frame's input
// before the per-frame updates, and lay the widgets out again before the frame is drawn (widgets
// made or moved by the updates show where they belong in the same frame).
class FrameInputHandler {
 public:
  virtual ~FrameInputHandler() = default;
  virtual void handleFrameInput() = 0;
  virtual void beforeRender() = 0;
  // An object was switched on, and it and all above it are on: widgets switched off are not laid
  // out, so it is laid out now, before its components wake and look at their rectangles.
  virtual void objectShown(GameObject& object) = 0;
};

// Scenes by build index, the frame loop and the services that components reach.
class Runtime {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  // The runtime made last is the one that runs: its run state is RunState::Current() until it
  // ends.
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  void registerScene(int buildIndex, SceneBuilder builder);
  bool hasScene(int buildIndex) const { return builders_.contains(buildIndex); }
  // The lowest registered build index: the scene a program opens on.
  int firstScene() const;
  // Loads at the end of the current frame; the previous scene's components are all destroyed.
  void loadScene(int buildIndex);
  // Loads at once, outside a frame (the first scene).
  void loadSceneNow(int buildIndex);
  Scene* scene() const { return scene_.get(); }
  // Destroys the running scene's components now, outside a frame (the program's end).
  void unloadScene();

  // What the run carries from scene to scene.
  RunState& runState() { return runState_; }
  // As a new start of the program has it: the scene is unloaded first, so that nothing it keeps
  // as it ends outlives the run.
  void startAFreshRun();

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Whether the platform lets the program end itself (a browser tab does not): a scene offers
  // no way out that would do nothing.
  bool canQuit() const { return canQuit_; }
  void setCanQuit(bool canQuit) { canQuit_ = canQuit; }
  // Whether the user points with fingers (a phone's or a tablet's browser) rather than a mouse:
  // a text that tells how to do something speaks of the one the user has.
  bool touchScreen() const { return touchScreen_; }
  void setTouchScreen(bool touchScreen) { touchScreen_ = touchScreen; }

  // One frame: input, the event system, updates, fixed steps, late updates, render, deferred
  // destruction, then a pending scene load.
  void frame(float deltaTime);

  // A component that counts time while nothing is drawn (a note shown for a few seconds) asks
  // for another frame within this many seconds, so that a program at rest still wakes for it.
  // The requests of a frame hold until the next frame begins.
  void wakeWithin(float seconds);
  std::optional<float> wakeRequested() const { return wake_; }

  // What the window's title (a browser tab's) says; the backend shows it.
  const std::string& windowTitle() const { return windowTitle_; }
  void setWindowTitle(std::string title) { windowTitle_ = std::move(title); }

  Input& input() { return input_; }
  // The system's clipboard where the backend set one, the program's own otherwise.
  Clipboard& clipboard() { return clipboard_ != nullptr ? *clipboard_ : keptClipboard_; }
  void setClipboard(Clipboard* clipboard) { clipboard_ = clipboard; }
  const Time& time() const { return time_; }
  void setFixedDeltaTime(float seconds) { time_.fixedDeltaTime = seconds; }
  Screen& screen() { return screen_; }
  void setRenderer(FrameRenderer* renderer) { renderer_ = renderer; }
  // Told of a scene just before its components go, while they still hold what they did in its
  // last frame: a click of the button that loads the next scene has yet to reach the speakers.
  using SceneEnding = std::function<void(const Scene&)>;
  void setSceneEnding(SceneEnding sceneEnding) { sceneEnding_ = std::move(sceneEnding); }

  // The event system of the running scene registers itself here while it is enabled.
  void setFrameInputHandler(FrameInputHandler* handler) { inputHandler_ = handler; }
  FrameInputHandler* frameInputHandler() const { return inputHandler_; }

 private:
  // At most this many fixed steps run in one frame, so a long stall does not snowball.
  static constexpr int kMaxFixedStepsPerFrame = 8;

  // Before the scene, so that it outlives what the scene's components keep in it as they end.
  RunState runState_;
  std::map<int, SceneBuilder> builders_;
  std::unique_ptr<Scene> scene_;
  SceneEnding sceneEnding_;
  std::optional<int> pendingLoad_;
  Input input_;
  std::string windowTitle_ = "blockpaint";
  KeptClipboard keptClipboard_;
  Clipboard* clipboard_ = nullptr;
  Time time_;
  Screen screen_;
  float accumulator_ = 0;
  std::optional<float> wake_;
  bool quitRequested_ = false;
  bool canQuit_ = true;
  bool touchScreen_ = false;
  FrameRenderer* renderer_ = nullptr;
  FrameInputHandler* inputHandler_ = nullptr;
};

}  // namespace engine
