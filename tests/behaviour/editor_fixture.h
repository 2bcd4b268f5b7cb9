#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "app/scene_probe.h"
#include "editor/edit_model.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/storage.h"
#include "scenes/assets.h"
#include "scenes/scene_list.h"
#include "tests/behaviour/skin_layout_table.h"
#include "tests/printers.h"
#include "tests/support/temp_dir.h"

// Every texel (x, y) whose colour differs between two pictures of the same size.
std::set<std::pair<int, int>> changedTexels(const engine::Texture& before,
                                            const engine::Texture& after);

// The editor scene running headless, driven frame by frame as a person would drive it.
class EditorTest : public ::testing::Test {
 protected:
  EditorTest() : assets(BLOCKPAINT_ASSET_DIR) {
    log.silence(true);
    // Each test is a run of its own, as each has a runtime of its own.
    engine::storage::setDirectories(engine::storage::directoriesUnder(dataDir.path()));
    scenes::registerScenes(runtime, assets);
    runtime.screen() = {1280, 720};
    runtime.loadSceneNow(scenes::kEditorScene);
    frames(1);
  }

  ~EditorTest() override {
    // The unsaved work goes on being written in the background; it must be done before the data
    // directory goes.
    engine::storage::BackgroundWriter::instance().flush();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) runtime.frame(1.0f / 60);
  }
  engine::Input& input() { return runtime.input(); }
  // The screen point of (s, t) on a face's picture, s from its left edge and t from its top edge:
  // the layout's point of the face for the skin's arms, through the object's place in the scene
  // and the camera.
  engine::Vec2 onFace(const std::string& object, scenes::Face face, float s, float t);
  // Turns the camera about the model so that it looks straight at faces facing this way.
  void lookFrom(scenes::Face face);
  // Switches off every part of the skin but one, so that no other part is in the way.
  void showOnlySkinPart(const std::string& object);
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
  // A copy of a model's texture as it is now, to compare the whole picture with later.
  engine::Texture textureNow(const std::string& which) {
    engine::Texture copy(1, 1);
    copy.copyFrom(*model(which).GetTexture());
    return copy;
  }
  engine::Color32 pixel(const std::string& which, int x, int y) {
    return model(which).GetTexture()->getPixel32(x, y);
  }
  // The strokes the three models' histories hold, without the pictures they start from.
  int strokesRecorded() {
    int n = 0;
    for (const char* which : {"skin", "item", "block"}) {
      const auto& stories = model(which).GetHistory().stories();
      n += stories.empty() ? 0 : static_cast<int>(stories.size()) - 1;
    }
    return n;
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
