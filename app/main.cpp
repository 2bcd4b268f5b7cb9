#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/command_line.h"
#include "app/scenario_runner.h"
#include "app/window_app.h"
#include "engine/backend/sdl/system_file_manager.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/system_language.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/storage.h"
#include "options/controller_laguage.h"
#include "scenes/assets.h"
#include "scenes/scene_list.h"
#include "scenes/stored_files.h"

namespace {

// The frame time of a scripted run: fixed, so that the same script gives the same frames.
constexpr float kScriptFrameSeconds = 1.0f / 60.0f;

// The assets sit beside the binary in the build tree, and at BLOCKPAINT_INSTALLED_ASSETS from it
// once installed, so an installed tree works under any prefix.
std::filesystem::path assetDirectory(const char* argv0) {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
  if (error) exe = std::filesystem::absolute(argv0);
  const std::filesystem::path candidates[] = {
      exe.parent_path() / "assets",
      (exe.parent_path() / BLOCKPAINT_INSTALLED_ASSETS).lexically_normal(),
  };
  for (const auto& directory : candidates) {
    if (std::filesystem::is_directory(directory, error)) return directory;
  }
  throw std::runtime_error("the program's assets are missing: looked in " + candidates[0].string() +
                           " and " + candidates[1].string());
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = app::parseCommandLine(argc, argv);
  if (auto* error = std::get_if<app::CommandLineError>(&parsed)) {
    std::fprintf(stderr, "blockpaint: %s\n\n%s", error->message.c_str(), app::usage().c_str());
    return 2;
  }
  const app::CommandLine& options = std::get<app::CommandLine>(parsed);
  if (options.help) {
    std::printf("%s", app::helpText().c_str());
    return 0;
  }
  engine::log::echoInfo(options.verbose);
  if (options.version) {
    std::printf("%s", app::versionLine().c_str());
    return 0;
  }
  try {
    engine::storage::setDirectories(
        options.dataDir
            ? engine::storage::directoriesUnder(std::filesystem::absolute(*options.dataDir))
            : engine::storage::userDirectories("blockpaint"));
    scenes::removeUnfinishedWrites();
    scenes::Assets assets(assetDirectory(argv[0]));
    // Used by the people at the window only: scripted runs never start a file manager.
    engine::sdl::SystemFileManager fileManager;
    if (!options.script) engine::storage::setFileManager(&fileManager);
    engine::Runtime runtime;
    scenes::registerScenes(runtime, assets);
    Program::UI::ControllerLaguage::StartIn(engine::systemMessagesLocale());
    if (options.open) {
      // Straight into the editor, which opens the file in its first frame as a dropped one.
      runtime.loadSceneNow(scenes::kEditorScene);
      runtime.input().queueFileDrop(std::filesystem::absolute(*options.open).string());
    } else {
      runtime.loadSceneNow(runtime.firstScene());
    }
    // The unsaved work still on its way to the disk is written before the process ends.
    auto finish = [](int status) {
      engine::storage::BackgroundWriter::instance().flush();
      return status;
    };
    if (options.headless) {
      return finish(app::runScenarioFile(
          runtime, *options.script, [&runtime] { runtime.frame(kScriptFrameSeconds); }, nullptr));
    }
    if (!options.script) {
      app::WindowApp window(runtime, app::WindowApp::ScreenSize::FollowWindow, /*vsync=*/true,
                            assets.programIcon());
      window.runUntilQuit();
      // The scene's components go, storing what they keep, and every write reaches the disk.
      // The window, its GL context and the sound device are left to the end of the process,
      // which closes them at once: SDL's sound threads would hold the exit back for a tenth of a
      // second.
      runtime.unloadScene();
      finish(0);
      std::fflush(nullptr);
      std::_Exit(0);
    }
    app::WindowApp window(runtime, app::WindowApp::ScreenSize::Scripted, /*vsync=*/true,
                          assets.programIcon());
    return finish(app::runScenarioFile(
        runtime, *options.script, [&window] { window.frame(kScriptFrameSeconds); },
        [&window] { return window.readScreen(); }));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "blockpaint: %s\n", error.what());
    return 1;
  }
}
