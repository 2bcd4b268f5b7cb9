#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/storage.h"
#include "program/scene_index.h"
#include "scenes/assets.h"
#include "scenes/scene_list.h"

// The editor scene headless, over a data directory of its own under the system's temporary one,
// after `fill` has stored what the benchmark needs there; the directory goes with it.
class HeadlessEditor {
 public:
  explicit HeadlessEditor(const std::string& directoryName,
                          const std::function<void()>& fill = [] {})
      : dir_(std::filesystem::temp_directory_path() / directoryName) {
    log_.silence(true);
    std::filesystem::remove_all(dir_);
    engine::storage::setDirectories(engine::storage::directoriesUnder(dir_));
    fill();
    assets_ = std::make_unique<scenes::Assets>(BLOCKPAINT_ASSET_DIR);
    scenes::registerScenes(runtime, *assets_);
    runtime.loadSceneNow(Program::kEditorScene);
    runtime.frame(kFrameSeconds);
  }
  ~HeadlessEditor() {
    engine::storage::BackgroundWriter::instance().flush();
    std::filesystem::remove_all(dir_);
  }
  HeadlessEditor(const HeadlessEditor&) = delete;
  HeadlessEditor& operator=(const HeadlessEditor&) = delete;

  static constexpr float kFrameSeconds = 1.0f / 60;

 private:
  engine::log::Capture log_;
  std::filesystem::path dir_;
  std::unique_ptr<scenes::Assets> assets_;

 public:
  engine::Runtime runtime;  // goes first, while the assets it uses are still there
};
