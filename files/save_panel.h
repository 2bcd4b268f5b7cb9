#pragma once

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "files/file_list.h"
#include "options/notice.h"
#include "program/center_panel.h"
#include "program/program_ui.h"

namespace Program::UI {

// Stores the current model's texture under the name the user types, and lists what is stored.
class SavePanel : public CenterPanel {
 public:
  using CenterPanel::CenterPanel;

  // Set in the scene.
  engine::GameObject* panel = nullptr;
  ProgramUI* programUI = nullptr;
  engine::ui::Button* back = nullptr;
  engine::ui::Button* save = nullptr;
  engine::ui::InputField* inputField = nullptr;
  engine::Transform* content = nullptr;
  ItemFileTemplate rowTemplate;
  engine::ui::Text* text = nullptr;
  // On the label of text: the directory's path, or what went wrong.
  Notice* notice = nullptr;
  // Where the platform has device files (the browser): hands the file saved last to the user.
  engine::ui::Button* toDevice = nullptr;

  const std::vector<ItemFile*>& itemFiles() const { return rows.Rows(); }

  void OpenCallBack() override;
  void CloseCallBack() override;

 protected:
  void onStart() override;

 private:
  void SaveFile();
  void Save();
  void LoadList();
  void ToDevice();

  FileList rows;
  std::string savedFile;  // the file name of this opening's last good save
};

}  // namespace Program::UI
