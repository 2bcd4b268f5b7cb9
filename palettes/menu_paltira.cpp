/*
 * Runs a library of palettes: the built-in ones, then the files of one folder, numbered from 1 in
 * a single list. A tapped or imported palette goes out through TakePalitra, after a question if
 * the slots' present colours would be lost. Saving, deleting and writing an export to the folder
 * run inside Act, which rebuilds the list and reports a storage failure. Three values last between
 * calls: marked is the tapped row's number, armedDelete the file a second tap on the bin removes,
 * slotsKept the slots as last applied or saved. Row numbers hold just for the list they came from.
 */
#include "palettes/menu_paltira.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/weak.h"
#include "engine/storage/storage.h"
#include "options/question.h"
#include "palettes/palette_formats.h"
#include "palettes/palette_import.h"
#include "palettes/palitra_file.h"
#include "program/color_palitra.h"
#include "program/holder.h"
#include "program/scene_wiring.h"
#include "program/singleton.h"

namespace Program::UI {

namespace fs = std::filesystem;
using Registration = Program::Singleton<MenuPaltira>;

namespace {

constexpr int kMaxExportNumber = 9999;

// The number in a name such as "12.pl", if it is one.
std::optional<long long> NumberOf(const fs::path& file) {
  // The whole stem must be the number: "12" gives 12, while "12a", "-3", an empty stem and a
  // number too large for long long give none.
  std::string stem = file.stem().string();
  long long value = 0;
  auto [end, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), value);
  if (ec != std::errc() || end != stem.data() + stem.size() || value < 0) return std::nullopt;
  return value;
}

// Failures are thrown; Read and SavedMatching catch them file by file, so one bad file does not
// end the list or the search.
Palitra ReadPaletteFile(const fs::path& file) {
  return ReadPalette(file.string(),
                     engine::storage::readFile(file, engine::storage::kLargestReadFile));
}

}  // namespace

MenuPaltira* MenuPaltira::Singleton() { return Registration::Get(); }

MenuPaltira& MenuPaltira::Required() {
  return Registration::Required("MenuPaltira", "scenes/palette_library_ui.cpp");
}

void MenuPaltira::onCreate() {
  if (!Registration::Register(*this)) return;
  SceneReferences(*this, "scenes/palette_library_ui.cpp")
      .Need("saveFile", saveFile)
      .Need("deletFile", deletFile)
      .Need("panel", panel)
      .Need("breakBut", breakBut)
      .Need("rowTemplate", rowTemplate)
      .Need("content", content)
      .Need("notice", notice)
      .Need("palitraData", palitraData)
      .Need("skipped", skipped)
      .Check();
}

void MenuPaltira::onDestroy() { Registration::Unregister(*this); }

void MenuPaltira::lateUpdate() {
  if (!IsOpen()) return;
  rows.ShowInView();
  // After ShowInView, so that rows filled in this frame get their face colour in the same frame.
  MarkChosen();
  // Every saved palette that does not read is counted, a few a frame; then the library rests.
  if (rows.CheckAhead()) runtime().wakeWithin(0);
}

void MenuPaltira::MarkChosen() {
  for (PalitraItem* row : rows.Rows()) {
    // With nothing marked, the empty optional equals no number and each row gets the plain face.
    // The comparison goes by number, not by row object.
    engine::Color face = marked == row->Number() ? chosenRowFace : rowFace;
    if (!(row->face->color == face)) row->face->color = face;
  }
}

void MenuPaltira::RowTapped(int number, const Palitra& palitra) {
  // Marked before the question is asked, so the row stays chosen, and is what the bin acts on,
  // even if the answer is no.
  marked = number;
  NewTakePalitra(palitra);
}

// Goes through ProjectPalitra so that the slots take the same form as the built-in palettes they
// are compared with.
Palitra MenuPaltira::Current() {
  ProjectPalitra colours{Holder<ColorPalitra>::Required().Colors()};
  return colours.GetPalitra();
}

void MenuPaltira::NewTakePalitra(const Palitra& palitra) {
  // A delete waiting for its second tap is called off once another palette is taken up.
  armedDelete.reset();
  if (SlotsAreKept()) {
    Apply(palitra);
    return;
  }
  engine::Weak<MenuPaltira> self(this);
  // The palette is captured by value because the answer may come after the caller's reference has
  // ended.
  Question::Required().Ask(
      {"Применить палитру? Цвета ячеек, не сохранённые палитрой, пропадут.",
       "Apply this palette? The slots' colours not saved as a palette are lost."},
      {"Применить", "Apply"}, [self, palitra] {
        if (MenuPaltira* alive = self.get()) alive->Apply(palitra);
      });
}

void MenuPaltira::Apply(const Palitra& palitra) {
  TakePalitra.raise(palitra);
  // Read back from the slots after the event has filled them: of 20 colours put into 12 slots just
  // 12 remain, and the palette itself would not match them later.
  slotsKept = Current();
  slotsKept->Name = palitra.Name;
}

// Goes from cheap to costly: the remembered colours, the built-in palettes, then a read of the
// saved files until one matches. A storage failure answers false, so the user is asked rather than
// losing colours silently.
bool MenuPaltira::SlotsAreKept() const {
  Palitra slots = Current();
  // A palette of more colours than slots leaves them equal to none: as it left them is kept too.
  if (slotsKept == slots) return true;
  for (const ProjectPalitra& builtIn : palitraData->Palitras) {
    if (builtIn.GetPalitra() == slots) return true;
  }
  try {
    return SavedMatching(slots).has_value();
  } catch (const engine::storage::StorageError& error) {
    engine::log::error(error.what());
    return false;  // what cannot be read keeps nothing
  }
}

void MenuPaltira::onStart() {
  breakBut->onClick.add([this] { ClosePanel(); });
  deletFile->onClick.add([this] { DeletPalitra(); });
  // A list that changes numbers its rows anew: what the bin deletes is tapped again.
  saveFile->onClick.add([this] {
    armedDelete.reset();
    marked.reset();
    Act(FileAction::SavePalette, [this] {
      SavePalitra(Current());
      // Inside the step on purpose: if the save throws, this is skipped and the slots still count
      // as unsaved.
      slotsKept = Current();
    });
  });
  exportGpl->onClick.add([this] {
    armedDelete.reset();
    marked.reset();
    ExportGpl();
  });
  // This button may be missing from the scene, and the library then works without it.
  if (fromDevice != nullptr) {
    fromDevice->onClick.add([this] {
      armedDelete.reset();
      marked.reset();
      FromDevice();
    });
  }
}

void MenuPaltira::ExportGpl() {
  // The slots go under the name of the palette that filled them, while they still hold it.
  Palitra slots = Current();
  // Once a slot has been recoloured, the export no longer carries the name of the palette it came
  // from.
  bool named = slotsKept && *slotsKept == slots && !slotsKept->Name.empty();
  std::string text = PaletteFormats::WriteGpl(slots, named ? slotsKept->Name : "blockpaint");
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  if (engine::storage::DeviceFiles* device = engine::storage::deviceFiles()) {
    device->offer("palette.gpl", bytes);
    ShowExported(Message{"palette.gpl отдан устройству.", "palette.gpl goes to the device."});
    return;
  }
  std::string fileName;
  Act(FileAction::SavePalette, [&] {
    // Tries palette-1.gpl, palette-2.gpl and so on up to the limit; with the first two taken, the
    // file becomes palette-3.gpl.
    std::optional<std::string> taken = engine::storage::writeNewFile(
        CheckDirectory(), [](int n) { return "palette-" + std::to_string(n) + ".gpl"; }, 1,
        kMaxExportNumber, bytes);
    if (!taken) {
      throw engine::storage::StorageError(engine::storage::StorageError::Code::Other,
                                          "no free palette-N.gpl name");
    }
    fileName = *taken;
  });
  // Checked after Act, which has rebuilt the list: a failure of the write or of the listing stays
  // on show instead of being covered by the success message.
  if (!notice->IsWarning() && !fileName.empty()) {
    ShowExported(Message{"Сохранено для других программ: " + fileName + ".",
                         "Saved for other programs: " + fileName + "."});
  }
}

void MenuPaltira::ShowExported(const Message& done) {
  // GIMP's palettes have no alpha: a slot that is not opaque goes as its colour alone.
  const Palitra slots = Current();
  int seeThrough = 0;
  for (float alpha : slots.A) seeThrough += alpha < 1 ? 1 : 0;
  if (seeThrough == 0) {
    notice->ShowPlain(done);
    return;
  }
  std::string count = std::to_string(seeThrough);
  notice->ShowWarning(
      {done.russian + " В GPL нет прозрачности: ячеек с ней — " + count +
           ", они сохранены непрозрачными.",
       done.english + " GPL keeps no transparency: " + count +
           (seeThrough == 1 ? " slot that has some is" : " slots that have some are") +
           " saved opaque."});
}

void MenuPaltira::FromDevice() {
  engine::storage::DeviceFiles* device = engine::storage::deviceFiles();
  if (device == nullptr) return;
  // The answer comes frames later, when the library may be gone with its scene.
  engine::Weak<MenuPaltira> self(this);
  // The size limit goes along with the request; a file over it comes back flagged, which Took
  // checks before it looks at the bytes.
  device->pick(".gpl,.hex,.pal,.pl", engine::storage::kLargestReadFile,
               [self](engine::storage::PickedFile file) {
                 if (MenuPaltira* alive = self.get()) alive->Took(file);
               });
}

void MenuPaltira::Took(const engine::storage::PickedFile& file) {
  if (file.tooLarge) {
    notice->ShowWarning(
        Message{"Файл слишком велик для палитры.", "The file is too large for a palette."});
    return;
  }
  if (file.unreadable) {
    notice->ShowWarning(
        FailureMessage(FileAction::FromDevice, engine::storage::StorageError::Code::Other));
    return;
  }
  PaletteImport imported = ImportPalette(file.name, file.bytes);
  if (imported.palitra) {
    marked.reset();
    // Treated like a tapped row, question included, but with no number, so the bin then looks for
    // a saved file with the slots' colours.
    NewTakePalitra(*imported.palitra);
    Refresh();
    // Shown last, so that nothing written during the refresh stands over it.
    notice->ShowPlain(Message{imported.russian, imported.english});
  } else {
    notice->ShowWarning(Message{imported.russian, imported.english});
  }
}

void MenuPaltira::OpenCallBack() {
  armedDelete.reset();
  marked.reset();
  panel->setActive(true);
  // Cleared before the list is built, because UpdateList may put a listing failure there that has
  // to stay.
  notice->ShowPlain("");
  UpdateList();
}

// Runs one step on the files and lists them anew whether or not it failed. Just StorageError is
// caught; another exception passes through to the caller, and the list is then not rebuilt.
void MenuPaltira::Act(FileAction action, const std::function<void()>& step) {
  notice->ShowPlain("");
  std::optional<engine::storage::StorageError> failed;
  try {
    step();
  } catch (const engine::storage::StorageError& error) {
    failed = error;
  }
  UpdateList();
  // The step's own failure stands over the listing's.
  if (failed) notice->ShowFailure(action, *failed);
}

void MenuPaltira::CloseCallBack() {
  armedDelete.reset();
  panel->setActive(false);
}

fs::path MenuPaltira::CheckDirectory() const {
  fs::path directory = engine::storage::directories().persistentData / nameDirectory;
  // Made on each use, so listing before the first save finds an empty folder instead of failing.
  engine::storage::ensureDirectory(directory);
  return directory;
}

std::vector<fs::path> MenuPaltira::SavedFiles() const {
  std::vector<fs::path> files = engine::storage::listFiles(CheckDirectory(), "");
  std::erase_if(files,
                [](const fs::path& file) { return !IsPaletteFileName(file.filename().string()); });
  // Saved palettes in the order they were saved: by number, other names after them. Each file's
  // place is worked out once.
  using Place = std::tuple<bool, long long, std::string>;
  // The key starts with "has no number", and false sorts before true: 2.pl comes before 10.pl, and
  // both before sky.pl. The file name settles equal numbers, such as 7.pl and 07.pl.
  std::vector<std::pair<Place, fs::path>> placed;
  placed.reserve(files.size());
  for (fs::path& file : files) {
    std::optional<long long> number = NumberOf(file);
    // Braces evaluate left to right, so the name is copied into the key before the path is moved
    // away.
    placed.push_back(
        {{!number.has_value(), number.value_or(0), file.filename().string()}, std::move(file)});
  }
  std::sort(placed.begin(), placed.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  files.clear();
  for (auto& entry : placed) files.push_back(std::move(entry.second));
  return files;
}

std::optional<Palitra> MenuPaltira::Read(const Listed& listed) {
  if (listed.builtIn) return listed.builtIn;
  // Stands for failures that are not the storage's own: the file was read but its content made no
  // palette.
  Unreadable why = Unreadable::Damaged;
  try {
    return ReadPaletteFile(listed.file);
  } catch (const engine::storage::StorageError& error) {
    why = error.code() == engine::storage::StorageError::Code::TooLarge ? Unreadable::TooLarge
                                                                        : Unreadable::CannotRead;
    engine::log::error("skipped the palette file " + listed.file.string() + ": " + error.what());
  } catch (const std::exception& error) {
    engine::log::error("skipped the palette file " + listed.file.string() + ": " + error.what());
  }
  skipped->Add(listed.file.filename().string(), UnreadableMessage(why));
  return std::nullopt;
}

// The number is the place in the whole list plus one. An unreadable file gets no row but still
// uses up its number, so a number always leads back to the right item.
bool MenuPaltira::ShowRow(PalitraItem& row, const Listed& listed, std::size_t index) {
  std::optional<Palitra> palitra = Read(listed);
  if (!palitra) return false;
  row.Init(*palitra, *this, static_cast<int>(index) + 1);
  return true;
}

void MenuPaltira::UpdateList() {
  std::vector<Listed> all;
  for (const ProjectPalitra& builtIn : palitraData->Palitras)
    all.push_back({builtIn.GetPalitra(), {}});
  try {
    for (fs::path& file : SavedFiles()) all.push_back({std::nullopt, std::move(file)});
  } catch (const engine::storage::StorageError& error) {
    notice->ShowFailure(FileAction::ListPalettes, error);  // the built-in ones are still there
  }
  // Emptied before the rows start over, since reading the files again adds the unreadable ones
  // again. The files are not read here: the first callback reads one to fill its row, the second
  // to check it ahead.
  skipped->Clear();
  rows.Reset(std::move(all), *content, rowTemplate,
             [this](PalitraItem& row, const Listed& listed, std::size_t index) {
               return ShowRow(row, listed, index);
             },
             [this](const Listed& listed) { return Read(listed).has_value(); });
}

void MenuPaltira::SavePalitra(const Palitra& palitra) {
  fs::path directory = CheckDirectory();
  // The count of files plus 3, or the next number after it whose name nothing holds: neither a
  // stored palette nor anything else, a folder of that name say.
  int first = static_cast<int>(engine::storage::listFiles(directory, typeFile).size()) + 3;
  std::optional<std::string> taken = engine::storage::writeNewFile(
      directory, [](int n) { return std::to_string(n) + typeFile; }, first,
      std::numeric_limits<int>::max(), PalitraFile::Write(palitra));
  if (!taken) {
    throw engine::storage::StorageError(engine::storage::StorageError::Code::Other,
                                        "no free palette number in " + directory.string());
  }
}

std::optional<std::pair<fs::path, int>> MenuPaltira::SavedMatching(const Palitra& palitra) const {
  std::vector<fs::path> files = SavedFiles();
  for (std::size_t i = 0; i < files.size(); ++i) {
    try {
      if (ReadPaletteFile(files[i]) == palitra) {
        // The same numbering as the rows: with 8 built-in palettes the first file is 9. Skipped
        // files count here too, and of several equal palettes the first in list order wins.
        return std::pair{files[i], static_cast<int>(palitraData->Palitras.size() + i) + 1};
      }
    } catch (const std::exception& error) {
      engine::log::error("skipped the palette file " + files[i].string() + ": " + error.what());
    }
  }
  return std::nullopt;
}

// Deletes in two taps: the first names the palette and arms its file, the second removes it. The
// target is the marked row, or with none marked the first saved palette equal to the slots.
void MenuPaltira::DeletPalitra() {
  std::optional<std::pair<fs::path, int>> match;
  if (marked) {
    const auto index = static_cast<std::size_t>(*marked - 1);
    if (index < rows.Items().size() && rows.Items()[index].builtIn) {
      armedDelete.reset();
      notice->ShowWarning(
          {"Палитра " + std::to_string(*marked) + " встроена: её не удалить.",
           "Palette " + std::to_string(*marked) + " is built in: it cannot be deleted."});
      return;
    }
    // Copied out of the list now, because Act rebuilds the rows before the match is used for the
    // last time.
    if (index < rows.Items().size()) match = std::pair{rows.Items()[index].file, *marked};
  }
  bool deleted = false;
  Act(FileAction::DeletePalette, [&] {
    // Searched inside Act, so that a storage failure while listing the files reaches the notice.
    if (!marked) match = SavedMatching(Current());
    // The second tap on the palette the first one named deletes its file.
    if (match && armedDelete == match->first) {
      engine::storage::removeFile(match->first);
      deleted = true;
    }
  });
  if (notice->IsWarning()) {  // the storage failed, and the notice says how
    armedDelete.reset();
    return;
  }
  if (!match) {
    armedDelete.reset();
    notice->ShowWarning(
        {"Ни одна сохранённая палитра не совпадает с цветами ячеек: удалять нечего.",
         "No saved palette has the slots' colours: there is nothing to delete."});
    return;
  }
  std::string number = std::to_string(match->second);
  if (deleted) {
    armedDelete.reset();
    // The rows after the deleted one move up: with 9 gone, the old 10 is now 9, and a kept mark
    // would point at the wrong palette.
    marked.reset();
    notice->ShowPlain({"Палитра " + number + " удалена.", "Palette " + number + " deleted."});
    return;
  }
  // Arms the file by its path, not its number; if another file was armed before, this one replaces
  // it.
  armedDelete = match->first;
  notice->ShowWarning({"Удалить палитру " + number + "? Нажмите корзину ещё раз.",
                       "Delete palette " + number + "? Tap the bin again."});
}

}  // namespace Program::UI
