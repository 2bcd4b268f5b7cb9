#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "files/file_list.h"
#include "options/edit_text.h"
#include "options/notice.h"
#include "options/skipped_files.h"
#include "program/center_panel.h"
#include "program/menu_panel.h"
#include "program/program_ui.h"
#include "program/scene_wiring.h"

namespace Program::UI {

// What the save and the load panels share: a centre panel over the list of stored textures with a
// name or filter field, a back button, the panel's own action, a notice showing where the files
// are kept or what went wrong, and where the platform has device files (the browser) a button that
// hands a PNG file to the user's device or takes one from it.
class FilePanel : public CenterPanel {
 public:
  using CenterPanel::CenterPanel;

  // Set in the scene.
  engine::GameObject* panel = nullptr;
  ProgramUI* programUI = nullptr;
  engine::ui::Button* back = nullptr;
  engine::ui::Button* action = nullptr;  // save, or load
  engine::ui::InputField* inputField = nullptr;
  engine::Transform* content = nullptr;
  ItemFileTemplate rowTemplate;
  engine::ui::Text* text = nullptr;
  // On the label of text: where the files are kept, or what went wrong.
  Notice* notice = nullptr;
  // Over the list while it shows no file: that none is saved yet, or none passes the filter.
  EditText* emptyList = nullptr;
  // The files the list could not read, shown over its foot.
  SkippedFiles* skipped = nullptr;
  // Only where the platform has device files.
  engine::ui::Button* device = nullptr;
  // Only where the system has a file manager (the desktop): shows the textures' folder in it.
  engine::ui::Button* showFolder = nullptr;

  // The rows in view, and every file listed.
  const std::vector<ItemFile*>& itemFiles() const { return rows.Rows(); }
  const std::vector<std::string>& listedFiles() const { return rows.Names(); }
  // A listed file's picture, read once while its row is near the view; none when it does not read.
  engine::TexturePtr listedPicture(const std::string& fileName) { return rows.Picture(fileName); }
  // Whether every listed file has been read once: those that do not read are counted as skipped.
  bool allFilesRead() const { return rows.AllRead(); }
  const SkippedFiles& skippedFiles() const { return *skipped; }

  // Shows the panel with the stored textures it lists, and where they are kept.
  void OpenCallBack() override;
  void CloseCallBack() override;

 protected:
  void onStart() override;
  void lateUpdate() override;

  // Adds the panel's own references to the check made as it starts.
  virtual SceneReferences NeedPanel(SceneReferences references) const { return references; }
  // The menu bar's event that asks for this panel.
  virtual engine::Event<>& OpenedBy(MenuPanel& menu) const = 0;
  // What the action button and the device button do.
  virtual void Act() = 0;
  virtual void Device() = 0;
  // Whether a stored texture is listed: every one, unless the panel filters them.
  virtual bool Lists(const std::string& fileName) const;
  // Each time a row is made: the list makes rows as it shows files.
  virtual void RowMade(ItemFile&) {}

  // Rebuilds the rows from the store and says on the notice where the files are kept; a listing
  // the storage refuses leaves the list empty and says why instead.
  void LoadList();
  // Whether the storage refused the last listing; the notice says why.
  bool ListRefused() const { return listRefused; }
  // Scrolls the list to a listed file's row at the end of the frame, after the scroll view has
  // kept its window within the list's length as it was before the file was listed.
  void ScrollToFile(const std::string& fileName) { scrollTo = fileName; }
  // The current model's picture is this stored file's now, saved or loaded: brought back at the
  // next start, it is no unsaved work, and the window's title names the file.
  void KeepCurrentAsStored(const std::string& fileName);

  // Opens the panel, unless another centre panel is open.
  void Open() { programUI->OpenCenterPanel(*this); }

 private:
  void ShowFolder();
  void ShowWhetherEmpty();

  FileList rows;
  std::string scrollTo;  // the file whose row to scroll to at the end of the frame
  bool listRefused = false;
};

}  // namespace Program::UI
