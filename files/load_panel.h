#pragma once

#include "engine/storage/device_files.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "files/file_list.h"
#include "options/notice.h"
#include "program/center_panel.h"
#include "program/program_ui.h"

namespace Program::UI {

// Lists the stored textures whose names contain the filter text, previews the chosen one when it
// has the current model's size, and loads it into the model.
class LoadPanel : public CenterPanel {
 public:
  using CenterPanel::CenterPanel;

  // Set in the scene.
  engine::GameObject* panel = nullptr;
  ItemFile* takeFile = nullptr;
  ProgramUI* programUI = nullptr;
  engine::ui::Button* back = nullptr;
  engine::ui::Button* load = nullptr;
  engine::ui::InputField* inputField = nullptr;
  engine::Transform* content = nullptr;
  ItemFileTemplate rowTemplate;
  engine::ui::Text* text = nullptr;
  // On the label of text: the directory's path, or what went wrong.
  Notice* notice = nullptr;
  // Where the platform has device files (the browser): takes a PNG from the user's device into
  // the store.
  engine::ui::Button* fromDevice = nullptr;

  const std::vector<ItemFile*>& itemFiles() const { return rows.Rows(); }

  void OpenCallBack() override;
  void CloseCallBack() override;

 protected:
  void onStart() override;

 private:
  void LoadFile();
  void SetLoadFile(ItemFile& item);
  void Load();
  void LoadList();
  void FromDevice();
  void Took(const engine::storage::PickedFile& file);

  FileList rows;
};

}  // namespace Program::UI
