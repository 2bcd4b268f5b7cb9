#include "ui/window_title.h"

#include "editor/open_files.h"
#include "engine/core/runtime.h"
#include "options/controller_laguage.h"
#include "program/scene_wiring.h"

namespace Program::UI {

namespace {

constexpr const char* kProgram = "blockpaint";

// "castle_64x64.png" is "castle": the size is the model's, and every stored file is a PNG.
std::string ShownName(const std::string& fileName) {
  std::string name = fileName;
  if (auto png = name.rfind(".png"); png != std::string::npos) name.resize(png);
  if (auto size = name.rfind('_'); size != std::string::npos) name.resize(size);
  return name;
}

}  // namespace

std::string WindowTitle::TitleOf(const std::string& fileName, bool changed, bool english) {
  if (fileName.empty() && !changed) return kProgram;
  std::string name = fileName.empty() ? (english ? "untitled" : "без имени") : ShownName(fileName);
  return name + (changed ? " •" : "") + " — " + kProgram;
}

void WindowTitle::onStart() {
  SceneReferences(*this, "scenes/editor_scene.cpp").Need("editModel", editModel).Check();
  for (Editor::ModelKind kind : Editor::kModelKinds) {
    editModel->ModelOf(kind)->Changed.add(*this,
                                          [kind] { Editor::OpenFiles::Kept().Changed(kind); });
  }
}

void WindowTitle::update() {
  Editor::ModelKind kind = Editor::ModelKind::Skin;
  for (Editor::ModelKind each : Editor::kModelKinds) {
    if (editModel->ModelOf(each) == editModel->CurrentModel()) kind = each;
  }
  const Editor::OpenFiles& files = Editor::OpenFiles::Kept();
  std::string title =
      TitleOf(files.FileName(kind), files.IsChanged(kind), ControllerLaguage::isActive());
  if (title != runtime().windowTitle()) runtime().setWindowTitle(std::move(title));
}

void WindowTitle::onDestroy() { runtime().setWindowTitle(kProgram); }

}  // namespace Program::UI
