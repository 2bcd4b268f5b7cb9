#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/scene_probe.h"
#include "editor/edit_model.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/storage.h"
#include "scenes/assets.h"
#include "scenes/scene_list.h"
#include "tests/printers.h"
#include "tests/support/temp_dir.h"

// The editor scene running headless, driven frame by frame as a person would drive it.
class EditorTest : public ::testing::Test {
 protected:
  EditorTest() : assets(BLOCKPAINT_ASSET_DIR) {
    log.silence(true);
    engine::storage::setDirectories(engine::storage::directoriesUnder(dataDir.path()));
    scenes::registerScenes(runtime, assets);
    runtime.screen() = {1280, 720};
    runtime.loadSceneNow(scenes::kEditorScene);
    frames(1);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) runtime.frame(1.0f / 60);
  }
  engine::Input& input() { return runtime.input(); }
  engine::Vec2 onFace(const std::string& object, scenes::Face face, float s, float t) {
    return app::screenPointOnFace(runtime, object, face, s, t);
  }
  // A one-finger stroke through the given points, one frame each, then the lift.
  void stroke(std::initializer_list<engine::Vec2> points) {
    bool first = true;
    for (engine::Vec2 p : points) {
      if (first)
        input().queueTouchDown(0, p);
      else
        input().queueTouchMove(0, p);
      first = false;
      frames(1);
    }
    input().queueTouchUp(0);
    frames(2);
  }
  // A tap on a widget's centre.
  void click(const std::string& path);

  Program::Editor::Model& model(const std::string& which) { return app::findModel(which); }
  engine::Color32 pixel(const std::string& which, int x, int y) {
    return model(which).GetTexture()->getPixel32(x, y);
  }
  int logCount(const std::string& text) const {
    int n = 0;
    for (const auto& line : log.lines()) n += line.text == text ? 1 : 0;
    return n;
  }

  engine::log::Capture log;
  TempDir dataDir;
  engine::Runtime runtime;
  scenes::Assets assets;
};
