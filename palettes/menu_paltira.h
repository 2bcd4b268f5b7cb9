#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/storage/device_files.h"
#include "engine/ui/button.h"
#include "engine/ui/virtual_rows.h"
#include "options/notice.h"
#include "options/skipped_files.h"
#include "palettes/palitra.h"
#include "palettes/palitra_item.h"
#include "program/center_panel.h"

namespace Program::UI {

// Makes a row as the last child of the library's content.
using PalitraItemTemplate = std::function<PalitraItem&(engine::Transform& content)>;

// The palette library: numbered rows of the built-in palettes and then the saved ones, ours and
// those of other tools (.gpl, .hex, .pal) placed beside them; a row applies its palette; save
// stores the slots' colours as a new file; delete removes the saved file equal to them, asking
// once: the bin's first tap names the palette it would delete, the second deletes it. The bin
// deletes the row tapped last, which is marked; with none tapped since the library opened, the
// saved palette equal to the slots. A save,
// delete or listing that the storage refuses says so on the panel, which stays open.
class MenuPaltira : public CenterPanel {
 public:
  using CenterPanel::CenterPanel;

  // Set in the scene.
  engine::ui::Button* saveFile = nullptr;
  engine::ui::Button* deletFile = nullptr;
  engine::GameObject* panel = nullptr;
  engine::ui::Button* breakBut = nullptr;
  // Writes the slots as a GIMP palette: beside the others, or to the user's device where the
  // platform has device files (the browser).
  engine::ui::Button* exportGpl = nullptr;
  // Only where the platform has device files: takes a palette file from the user's device.
  engine::ui::Button* fromDevice = nullptr;
  PalitraItemTemplate rowTemplate;
  engine::Transform* content = nullptr;
  Notice* notice = nullptr;
  // The saved palettes the list could not read.
  SkippedFiles* skipped = nullptr;
  std::shared_ptr<const PalitraDataBase> palitraData;
  engine::Color rowFace;        // of a row in the list
  engine::Color chosenRowFace;  // of the row tapped last, whose file the bin deletes

  static constexpr const char* nameDirectory = "Palitres";
  static constexpr const char* typeFile = ".pl";

  engine::Event<const Palitra&> TakePalitra;

  static MenuPaltira* Singleton();
  // The registered one; a scene without it is wired wrong.
  static MenuPaltira& Required();
  // Applies a palette to the slots, asking first when their colours are kept in no palette.
  void NewTakePalitra(const Palitra& palitra);
  // A row's tap: marks the row, for the bin, and applies its palette.
  void RowTapped(int number, const Palitra& palitra);
  // The rows in view, and how many palettes are listed.
  const std::vector<PalitraItem*>& Rows() const { return rows.Rows(); }
  std::size_t ListedCount() const { return rows.Items().size(); }
  // Whether every saved palette listed has been read once: those that do not read are counted
  // as skipped.
  bool AllRead() const { return rows.AllChecked(); }
  const SkippedFiles& Skipped() const { return *skipped; }
  // Lists the stored palettes anew while the library is open (one was added from outside).
  void Refresh() {
    if (IsOpen()) UpdateList();
  }

  void OpenCallBack() override;
  void CloseCallBack() override;

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;
  void lateUpdate() override;

 private:
  // A row's palette: a built-in one, or a file read when its row first shows (and once before,
  // a few files a frame, to find those that do not read).
  struct Listed {
    std::optional<Palitra> builtIn;
    std::filesystem::path file;
  };

  // Runs a file step of the user's, then shows the list again; a storage failure of either is
  // shown on the panel.
  void Act(FileAction action, const std::function<void()>& step);
  void ExportGpl();
  void FromDevice();
  void Took(const engine::storage::PickedFile& file);
  // These throw engine::storage::StorageError when the storage fails.
  std::filesystem::path CheckDirectory() const;
  // The palette files in the order of their numbers, none of them read.
  std::vector<std::filesystem::path> SavedFiles() const;
  // A row's palette; none, and the file counted as skipped, when the file does not read.
  std::optional<Palitra> Read(const Listed& listed);
  bool ShowRow(PalitraItem& row, const Listed& listed, std::size_t index);
  // The built-in palettes and the saved ones; a failure to read the saved ones is shown.
  void UpdateList();
  void SavePalitra(const Palitra& palitra);
  // The bin: asks first, deletes the marked row's file, or else the saved file equal to the slots,
  // on the second tap.
  void DeletPalitra();
  void MarkChosen();
  // The first saved palette equal to the given one, with its number in the list.
  std::optional<std::pair<std::filesystem::path, int>> SavedMatching(const Palitra& palitra) const;
  static Palitra Current();
  // Says the export is done, and that the slots' transparency did not go with it where they had
  // some.
  void ShowExported(const Message& done);
  // Whether the slots' colours are a built-in or a saved palette: applying another loses nothing.
  bool SlotsAreKept() const;
  void Apply(const Palitra& palitra);

  engine::ui::VirtualRows<PalitraItem, Listed> rows;
  // The file the bin asked about, until it is deleted or the user does something else.
  std::optional<std::filesystem::path> armedDelete;
  // The number of the row tapped last while the library is open.
  std::optional<int> marked;
  // The slots as the palette applied or saved last left them, with the name of the one applied.
  std::optional<Palitra> slotsKept;
};

}  // namespace Program::UI
