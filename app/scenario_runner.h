#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenario_script.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/graphics/texture.h"

namespace app {

// A command that cannot be carried out or an expectation that does not hold.
class ScenarioFailure : public std::runtime_error {
 public:
  explicit ScenarioFailure(const std::string& message, int line = 0)
      : std::runtime_error(message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Drives the program through a parsed script: input goes through the same queues as a backend's,
// and each frame is a real frame of the runtime.
class ScenarioRunner {
 public:
  // The frame last drawn (screen pixels, bottom row first); absent when there is no renderer.
  using ScreenReader = std::function<engine::TexturePtr()>;
  // Runs one frame of the program (the headless runner just ticks the runtime; the window also
  // draws and presents).
  using FrameStep = std::function<void()>;

  ScenarioRunner(engine::Runtime& runtime, FrameStep step, ScreenReader readScreen);

  // Runs every command; throws ScenarioFailure naming the line at the first that fails.
  void run(const std::vector<ScenarioCommand>& commands);

 private:
  using Arguments = std::vector<std::string>;
  using Handler = void (*)(ScenarioRunner& runner, const Arguments& args);
  struct Command {
    std::string_view name;
    Handler run;
  };
  // Every command with what it does, in the groups of docs/scenario-scripts.md; a new command
  // needs its signature in app/scenario_script.cpp too.
  static std::span<const Command> commands();
  // Fails loudly, naming the command, unless the parser and this table know the same commands.
  static void checkEveryCommandHasAHandler();

  void execute(const ScenarioCommand& command);
  void frames(int count);
  // Queues a tap at the centre of a widget and runs the two frames it takes.
  void click(const std::string& path);
  // Fails unless the last frame's pixel is within tolerance of (R, G, B): the four given strings.
  void expectScreenPixel(const std::string& command, engine::Vec2Int at,
                         const std::vector<std::string>& rgbTolerance) const;
  engine::TexturePtr lastFrame(const std::string& command) const;
  // Fails unless the object's world position is within tolerance of `want` on every axis.
  void expectPosition(const std::string& path, engine::Vec3 want, float tolerance) const;

  engine::Runtime& runtime_;
  FrameStep step_;
  ScreenReader readScreen_;
  engine::log::Capture log_;
  std::size_t logRead_ = 0;
};

// Reads, parses and runs a script file; prints a failure as "FILE:LINE: message" and returns the
// process exit code.
int runScenarioFile(engine::Runtime& runtime, const std::filesystem::path& script,
                    ScenarioRunner::FrameStep step, ScenarioRunner::ScreenReader readScreen);

}  // namespace app
