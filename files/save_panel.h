#pragma once

#include <functional>
#include <string>

#include "editor/model.h"
#include "files/file_panel.h"

namespace Program::UI {

// Stores the current model's texture under the name the user types, and lists what is stored. A
// picture opened from a file outside the program can also be saved back to that file. Replacing
// a file that is there, stored or opened, is asked first.
class SavePanel : public FilePanel {
 public:
  using FilePanel::FilePanel;

  // Set in the scene. Only on the desktop, where pictures open from files outside the program:
  engine::ui::Button* saveBack = nullptr;  // writes the picture back to the file it came from
  EditText* saveBackLabel = nullptr;       // names that file
  // Always:
  Notice* editorNote = nullptr;  // what a save back did while the panel is closed

  void OpenCallBack() override;
  // What the save key does: saves back to the file the current model's picture came from, or
  // opens the panel when there is none (or when that file must not be written over).
  void SaveBackOrOpen();

 protected:
  void onStart() override;
  SceneReferences NeedPanel(SceneReferences references) const override {
    return references.Need("saveBackLabel", saveBack == nullptr || saveBackLabel != nullptr)
        .Need("editorNote", editorNote);
  }
  engine::Event<>& OpenedBy(MenuPanel& menu) const override { return menu.SaveFile; }
  // Saves under the typed name, asking first when a file of that name is stored.
  void Act() override;
  // Saves the current picture and hands the file to the device.
  void Device() override;

 private:
  // Saves under the typed name, asking first over a file that is there; then, once saved, the
  // step after it.
  void SaveTyped(std::function<void()> then);
  // Whether the save went through; the notice says what became of it.
  bool Store(const std::string& typed);
  // Asks before the first write over the opened file, then writes.
  void SaveBack();
  void WriteBack();
  // Shows the save back button while the current model's picture came from a file outside.
  void ShowSaveBack();
  Notice& Said() { return IsOpen() ? *notice : *editorNote; }

  std::string savedFile;  // the file name of this opening's last good save
};

}  // namespace Program::UI
