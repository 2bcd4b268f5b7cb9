#include "files/load_panel.h"

#include <algorithm>

#include "editor/edit_model.h"
#include "engine/core/game_object.h"
#include "engine/core/weak.h"

namespace Program::UI {

void LoadPanel::OpenCallBack() {
  FilePanel::OpenCallBack();
  if (itemFiles().empty()) {
    takeFile->gameObject().setActive(false);
  } else {
    takeFile->gameObject().setActive(true);
    SetLoadFile(*itemFiles().front());
  }
}

void LoadPanel::SetLoadFile(ItemFile& item) { Offer(item.Texture(), item.Text()); }

void LoadPanel::Offer(const engine::TexturePtr& texture, const std::string& fileName) {
  engine::Vec2 size = Editor::EditModel::Required().CurrentModel()->GetSizeTexture();
  if (static_cast<float>(texture->width()) != size.x ||
      static_cast<float>(texture->height()) != size.y) {
    return;
  }
  takeFile->Initialized(texture, fileName);
}

void LoadPanel::Act() {
  if (!takeFile->Texture()) return;
  Editor::EditModel::Required().CurrentModel()->LoadTexture(*takeFile->Texture());
  ClosePanel();
}

bool LoadPanel::Lists(const std::string& fileName) const {
  return fileName.find(inputField->text()) != std::string::npos;
}

void LoadPanel::RowMade(ItemFile& row) { row.Click.add(this, &LoadPanel::SetLoadFile); }

void LoadPanel::Device() {
  engine::storage::DeviceFiles* files = engine::storage::deviceFiles();
  if (files == nullptr) return;
  // The answer comes frames later, when the panel may be gone with its scene.
  engine::Weak<LoadPanel> self(this);
  files->pick("image/png,.png", FileSystem::MaxImportBytes,
              [self](engine::storage::PickedFile file) {
                if (LoadPanel* alive = self.get()) alive->Took(file);
              });
}

void LoadPanel::Took(const engine::storage::PickedFile& file) {
  ImportResult result = FileSystem::ImportFile(file);
  if (!result.stored) {
    notice->ShowWarning(FailureMessage(FileAction::FromDevice, result.failure));
    return;
  }
  if (IsOpen()) Show(result.fileName);
  notice->ShowPlain(
      {"Взят с устройства: " + result.fileName, "Taken from the device: " + result.fileName});
}

void LoadPanel::Show(const std::string& fileName) {
  // Shown as any stored file: the filter gives way, and the new file is the one offered.
  inputField->setText("");
  LoadList();
  const std::vector<std::string>& listed = listedFiles();
  if (std::find(listed.begin(), listed.end(), fileName) == listed.end()) return;
  if (engine::TexturePtr picture = listedPicture(fileName)) {
    takeFile->gameObject().setActive(true);
    Offer(picture, fileName);
  }
}

}  // namespace Program::UI
