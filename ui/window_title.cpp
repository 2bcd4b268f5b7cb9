#include "ui/window_title.h"

#include <filesystem>

#include "editor/open_files.h"
#include "engine/core/runtime.h"
#include "options/controller_laguage.h"
#include "program/scene_wiring.h"

namespace Program::UI {

namespace {

constexpr const char* kProgram = "blockpaint";

// "castle_64x64.png" of the skin is "castle": the store adds the model's size to the name. A file
// from outside the store keeps its own ("my_skin.PNG" is "my_skin").
std::string ShownName(const std::string& fileName, Editor::ModelKind kind) {
  engine::Vec2Int size = Editor::TextureSizeOf(kind);
  std::string name = std::filesystem::path(fileName).stem().string();
  std::string sizeEnd = "_" + std::to_string(size.x) + "x" + std::to_string(size.y);
  if (name.size() > sizeEnd.size() && name.ends_with(sizeEnd))
    name.resize(name.size() - sizeEnd.size());
  return name;
}

}  // namespace

std::string WindowTitle::TitleOf(const std::string& fileName, Editor::ModelKind kind, bool changed,
                                 bool english) {
  if (fileName.empty() && !changed) return kProgram;
  std::string name =
      fileName.empty() ? (english ? "untitled" : "без имени") : ShownName(fileName, kind);
  return name + (changed ? " •" : "") + " — " + kProgram;
}

void WindowTitle::onStart() {
  SceneReferences(*this, "scenes/editor_scene.cpp").Need("editModel", editModel).Check();
  // The model knows whether its picture differs from the one stored: an undo back to the saved
  // picture takes the mark away again.
  for (Editor::ModelKind kind : Editor::kModelKinds) {
    Editor::Model* model = editModel->ModelOf(kind);
    model->Changed.add(*this, [kind, model] {
      Editor::OpenFiles::Kept().Changed(kind, model->HasUnsavedChanges());
    });
  }
}

void WindowTitle::update() {
  Editor::ModelKind kind = editModel->CurrentKind();
  const Editor::OpenFiles& files = Editor::OpenFiles::Kept();
  std::string title =
      TitleOf(files.FileName(kind), kind, files.IsChanged(kind), ControllerLaguage::isActive());
  if (title != runtime().windowTitle()) runtime().setWindowTitle(std::move(title));
}

void WindowTitle::onDestroy() { runtime().setWindowTitle(kProgram); }

}  // namespace Program::UI
