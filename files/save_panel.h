#pragma once

#include <string>

#include "files/file_panel.h"

namespace Program::UI {

// Stores the current model's texture under the name the user types, and lists what is stored.
class SavePanel : public FilePanel {
 public:
  using FilePanel::FilePanel;

  void OpenCallBack() override;

 protected:
  void onStart() override;
  engine::Event<>& OpenedBy(MenuPanel& menu) const override { return menu.SaveFile; }
  // Saves under the typed name.
  void Act() override;
  // Saves the current picture and hands the file to the device.
  void Device() override;

 private:
  std::string savedFile;  // the file name of this opening's last good save
};

}  // namespace Program::UI
